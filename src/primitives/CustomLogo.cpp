#include "primitives/CustomLogo.h"

#include <filesystem>

#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "platform/ImageBmp.h"
#include "platform/ImageJpeg.h"
#include "primitives/Champs.h"

std::string FichierImageExistant(const std::string& chemin)
{
    if (chemin.empty()) return {};
    std::error_code ec;
    if (std::filesystem::is_regular_file(chemin, ec)) return chemin;
    const std::string trouve = TrouverFichierSansCasse(chemin);
    if (trouve.empty() || !std::filesystem::is_regular_file(trouve, ec)) return {};
    return trouve;
}

TCustomLogo::TCustomLogo(std::string_view ligne)
{
    SeparerData(ligne);
    LireChamps();
}

void TCustomLogo::LireChamps()
{
    Pos = {ChampEntier(0), ChampEntier(1)};
    L = ChampEntier(2);
    H = ChampEntier(3);
    Fichier = ChampTexte(4);
    Prop_Garder = ChampBooleen(5);
    Prop_Ori = ChampEntier(6) / 1000.0;
    ChargerFichier();
}

void TCustomLogo::ChargerFichier()
{
    Gra.reset();
    const std::string ext = platform::MinusculesTexte(ExtractFileExt(Fichier));
    if (ext == ".bmp")
        Gra = std::make_unique<TGraphique>(TGraphique::TGenre::Bitmap);
    else if (ext == ".jpg")
        Gra = std::make_unique<TGraphique>(TGraphique::TGenre::Jpeg);

    const std::string chemin = FichierImageExistant(Fichier);
    if (chemin.empty()) {
        FichierValide = false;
        return;
    }
    try {
        if (!Gra) throw platform::EFileError("extension non reconnue");
        Gra->Image = Gra->Genre == TGraphique::TGenre::Bitmap ? platform::LireBmp(chemin) : platform::LireJpeg(chemin);
    } catch (const std::exception&) {
        // Whatever went wrong (unreadable, corrupt, truncated, too large), the
        // document still opens: the logo stays, marked invalid.
        if (Gra) Gra->Image = platform::TImage();
        FichierValide = false;
        Journal().Texte(Fichier + ": " + "Fichier image non valide", CouleurJournalRouge, fsBold);
        Journal().Afficher();
        return;
    }
    Prop_Garder = true;
    Prop_Ori = static_cast<double>(Gra->Width()) / Gra->Height();
    FichierValide = true;
}

void TCustomLogo::InitTaille()
{
    if (!Gra || Gra->Vide()) return;
    L = platform::MultiplierVerifie(Gra->Width(), 10);
    H = platform::MultiplierVerifie(Gra->Height(), 10);
    Prop_Ori = static_cast<double>(L) / H;
}

void TCustomLogo::Assign(const TAncetre& Source)
{
    const auto& s = SourceDeClasse<TCustomLogo>(Source);
    if (&s == this) return;
    Pos = s.Pos;
    L = s.L;
    H = s.H;
    Fichier = s.Fichier;
    FichierValide = s.FichierValide;
    Prop_Garder = s.Prop_Garder;
    Prop_Ori = s.Prop_Ori;
    Gra = s.Gra ? std::make_unique<TGraphique>(*s.Gra) : nullptr;
}

TAncetre* TCustomLogo::Dupliquer() const
{
    auto* l = new TCustomLogo;
    try {
        l->Assign(*this);
    } catch (...) {
        delete l;
        throw;
    }
    return l;
}

std::string TCustomLogo::TexteInfo() const
{
    return Fichier + ", " + "valide=" + TexteBoolean(FichierValide, 1) + ", " + "l=" + RealToStr(2, L / 100.0) + "mm"
           + ", " + "h=" + RealToStr(2, H / 100.0) + "mm" + ", " + "prop=" + TexteBoolean(Prop_Garder, 2) + "("
           + RealToStr(3, Prop_Ori) + ")";
}

std::string TCustomLogo::EcrireFichier() const
{
    using platform::IntToStr;
    const std::string sep(SeparateurChamp);
    return EcrirePoint(Pos) + IntToStr(L) + sep + IntToStr(H) + sep + NettoyerChamp(Fichier) + sep
           + (Prop_Garder ? "1" : "0") + sep + IntToStr(platform::Round(Prop_Ori * 1000)) + sep;
}

// ---------------------------------------------------------------- TListCustomLogo

int32_t TListCustomLogo::VerifierFichierImage(const std::string& documentPath)
{
    int32_t absents = 0;
    for (int i = 0; i < Count(); ++i) {
        TCustomLogo* logo = Logo(i);
        if (!logo || !FichierImageExistant(logo->Fichier).empty()) continue;
        const std::string candidat = FichierImageExistant(ExtractFilePath(documentPath) + ExtractFileName(logo->Fichier));
        if (!candidat.empty()) {
            Journal().Texte("Fichier renommé: ");
            Journal().Texte(logo->Fichier + "-->" + candidat);
            logo->Fichier = candidat;
            logo->ChargerFichier();
        } else {
            logo->FichierValide = false;
            Journal().Texte("Fichier absent: ", CouleurJournalRouge);
            Journal().Texte(logo->Fichier);
            ++absents;
        }
    }
    return absents;
}
