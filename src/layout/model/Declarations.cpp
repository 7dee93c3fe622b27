/*
 * Reads, writes and describes the records at the head of a layout document. Each Lire cuts a saved
 * line into fields and takes them by position, so the matching writer must emit the same fields in
 * the same order. The sheet can be written as one line or as two parts, both built from the same
 * two field writers. The background picture saves only its name, placement and visibility; its
 * pixels come from ChargerFichier, which finds the file through Fichier. TTypDiv creates and owns
 * one sheet and one picture.
 */
#include "layout/model/Declarations.h"

#include <filesystem>

#include "foundation/NomsFichiers.h"
#include "foundation/SectionTexte.h"
#include "layout/model/LigneChamps.h"
#include "primitives/CustomLogo.h"
#include "primitives/Champs.h"
#include "primitives/impression0.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/ImageBmp.h"

using platform::IntToStr;

TMargesImprimante MargesImprimanteCourante()
{
    TMargesImprimante m;
    AffecterMargeImprimante(m.Haut, m.Bas, m.Droite, m.Gauche, false);
    return m;
}

// ---- T1Feuille

T1Feuille::T1Feuille(const std::string& titre, const TMargesImprimante& marges)
{
    Titre.Text = titre;
    Titre.Police.Nom = "arial";
    Titre.Police.Haut = 500;
    Titre.Police.Angle = 0;
    Titre.Police.Color = 0;
    Titre.Police.Style = fsUnderline;
    MargeH = marges.Haut;
    MargeB = marges.Bas;
    MargeD = marges.Droite;
    MargeG = marges.Gauche;
}

void T1Feuille::Lire(std::string_view Ligne)
{
    SeparerData(Ligne);
    DimPage = {ChampDimension(0), ChampDimension(1)};
    DimTravail = {ChampDimension(2), ChampDimension(3)};
    MargeH = ChampDimension(4);
    MargeB = ChampDimension(5);
    MargeD = ChampDimension(6);
    MargeG = ChampDimension(7);
    Titre.Text = ChampTexte(8);
    Titre.Police = ChampPolice(9);
    // The font read at 9 takes the five fields 9 to 13, so the format comes at 14. A change to
    // what EcrirePolice writes would shift this field and the next.
    Tipe = ChampOctet(14);
    Orient = ChampOctet(15);
}

void T1Feuille::EcrireChampsPartie1(TEcritureDocument& e) const
{
    e.Entiers({DimPage.X, DimPage.Y, DimTravail.X, DimTravail.Y, MargeH, MargeB, MargeD, MargeG});
}

void T1Feuille::EcrireChampsPartie2(TEcritureDocument& e) const
{
    e.Champ(Titre.Text);
    EcrirePolice(e, Titre.Police);
    e.Entiers({Tipe, Orient});
}

std::string T1Feuille::EcrireFichierPartie1() const
{
    return LigneEcrite([this](TEcritureDocument& e) { EcrireChampsPartie1(e); });
}

std::string T1Feuille::EcrireFichierPartie2() const
{
    return LigneEcrite([this](TEcritureDocument& e) { EcrireChampsPartie2(e); });
}

void T1Feuille::EcrireChamps(TEcritureDocument& e) const
{
    // Part 1 gives fields 0 to 7 and part 2 the rest, the positions Lire counts on.
    EcrireChampsPartie1(e);
    EcrireChampsPartie2(e);
}

std::string T1Feuille::TexteInfo() const
{
    std::string format;
    switch (Tipe) {
    case ftA4: format = "A4"; break;
    case ftA3: format = "A3"; break;
    case ftPerso: format = "perso."; break;
    // An unknown format is left blank rather than refused, as is an orientation other than 0 or 1
    // below.
    default: break;
    }
    std::string orient;
    if (Orient == 0) orient = "portrait";
    else if (Orient == 1) orient = "paysage ";
    return format + " " + orient + ", " + "Taille=" + TextePoint(DimPage) + ", " + "Marge=" + IntToStr(MargeH) + ", "
           + IntToStr(MargeB) + ", " + IntToStr(MargeD) + ", " + IntToStr(MargeG) + ", " + Titre.Text + ", "
           + TextePolice(Titre.Police);
}

// ---- TBmpFond

void TBmpFond::EcrireChamps(TEcritureDocument& e) const
{
    // The document the name was read with and the file being written are both passed, since they
    // differ once the board is saved elsewhere.
    e.Champ(NomImageEcrit(NomFichier, DocumentImage(e.Document()), e.Fichier()));
    e.Entiers({PosX, PosY, L, H, Visible});
}

void TBmpFond::Lire(std::string_view Ligne)
{
    SeparerData(Ligne);
    NomFichier = ChampTexte(0);
    PosX = ChampCoordonnee(1);
    PosY = ChampCoordonnee(2);
    L = ChampDimension(3);
    H = ChampDimension(4);
    Visible = ChampBooleen(5);
    DocumentLu = TImagesDocument::DocumentCourant();
}

std::string TBmpFond::Fichier(const std::string& Document) const
{
    if (NomFichier.empty()) return {};
    return FichierImageExistant(CheminImageDocument(NomFichier, DocumentImage(Document)));
}

std::string TBmpFond::ChargerFichier(const std::string& Document, bool Recalculer, int32_t PixelsParPouce)
{
    // Cleared first so that the flags describe this attempt alone. A missing file leaves both
    // false and returns the same empty text as a success.
    Refusee = false;
    TropGrande = false;
    const std::string chemin = Fichier(Document);
    if (chemin.empty()) return {};
    try {
        // A scan of hundreds of millions of pixels is sampled as it is read.
        Bitmap = platform::LireBmp(chemin, PixelsFondLu);
    } catch (const platform::EFileError& e) {
        // A damaged picture must not stop the layout from opening: the
        // background simply stays as it was.
        Refusee = true;
        // An oversized picture arrives as a kind of EFileError, so the cast tells it from a
        // damaged one.
        TropGrande = dynamic_cast<const platform::EImageTropGrande*>(&e) != nullptr;
        return e.Message();
    }
    std::error_code ec;
    const std::filesystem::path canonique = std::filesystem::canonical(chemin, ec);
    // With ec, a path that cannot be resolved raises no exception, and the path as found is kept.
    FichierLu = ec ? chemin : canonique.string();
    if (Recalculer && Bitmap.HauteurNominale() != 0 && PixelsParPouce > 0) {
        // An inch is 2540 hundredths of a millimetre: 960 pixels at 96 per inch give H = 25400.
        // The width then follows from H to keep the proportions, so 1920 pixels across give L =
        // 50800.
        H = platform::Round(Bitmap.HauteurNominale() * 2540.0 / PixelsParPouce);
        L = platform::Round(double(H) * Bitmap.LargeurNominale() / Bitmap.HauteurNominale());
    }
    return {};
}

std::string TBmpFond::TexteInfo(const std::string& Document) const
{
    return "NameOK: " + TexteBoolean(NameOK(Document), 1) + ", " + "Vis." + ": " + TexteBoolean(Visible, 1) + ", "
           + NomFichier + ", " + "Pos." + TextePoint({PosX, PosY}) + ", " + "Taille" + TextePoint({L, H});
}

// ---- TTypDiv

TTypDiv::TTypDiv(const TMargesImprimante& Marges)
    : Version(VersionProgramme), Feuille(new T1Feuille("PLAVIREX", Marges)), BmpFond(new TBmpFond)
{
}

TTypDiv::~TTypDiv()
{
    delete Feuille;
    delete BmpFond;
}

void TTypDiv::EcrireChamps(TEcritureDocument& e) const { e.Point(Origine); }

// ---- TListInteger

void TListInteger::Ajouter(int32_t V) { Add(new TInteger(V)); }

bool TListInteger::Existe(int32_t V) const
{
    for (int i = 0; i < Count(); ++i)
        if (Valeur(i) == V) return true;
    return false;
}

void TListInteger::AjouterSiAbsent(int32_t V)
{
    // Values stay distinct only if added through here, as Ajouter does not look for duplicates.
    if (!Existe(V)) Ajouter(V);
}
