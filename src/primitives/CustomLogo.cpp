#include "primitives/CustomLogo.h"

#include <algorithm>
#include <cctype>
#include <sys/stat.h>

#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <vector>

#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "platform/Codec1252.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/ImageBmp.h"
#include "platform/ImageJpeg.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"

namespace {

thread_local TImagesDocument* ImagesCourantes = nullptr;
thread_local TRechercheImages* RechercheCourante = nullptr;

std::string ChercherFichierImage(const std::string& chemin, TDossiersListes* dossiers = nullptr)
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(chemin, ec)) return chemin;
    const std::string trouve = TrouverFichierSansCasse(chemin, dossiers);
    if (trouve.empty() || !std::filesystem::is_regular_file(trouve, ec)) return {};
    return trouve;
}

const platform::TImage& ImageVide()
{
    static const platform::TImage vide;
    return vide;
}

std::shared_ptr<const platform::TImage> Decoder(const std::string& chemin, TGraphique::TGenre genre,
                                                int64_t pixelsMax, platform::TTailleUtile utile = {})
{
    try {
        return std::make_shared<const platform::TImage>(genre == TGraphique::TGenre::Bitmap
                                                            ? platform::LireBmp(chemin, pixelsMax, utile)
                                                            : platform::LireJpeg(chemin, false, pixelsMax, utile));
    } catch (const std::bad_alloc&) {
        throw platform::EImageTropGrande(chemin + " : image trop grande pour la mémoire");
    }
}

// The file's place: one file under every name a document gives it.
std::string FichierCanonique(const std::string& chemin)
{
    std::error_code ec;
    std::string fichier = std::filesystem::canonical(chemin, ec).string();
    return ec ? chemin : fichier;
}

// The copies decoded for pictures drawn larger than they were read, shared
// by every document and thread, the least recently drawn let go first.
class TCopiesFines {
public:
    std::shared_ptr<const platform::TImage> Donner(const std::string& fichier, TGraphique::TGenre genre,
                                                   platform::TTailleUtile taille, int64_t pixelsMax)
    {
        const TCle cle{fichier, genre, taille.Largeur, taille.Hauteur};
        {
            std::lock_guard verrou(m_verrou);
            for (auto it = m_liste.begin(); it != m_liste.end(); ++it)
                if (it->cle == cle) {
                    m_liste.splice(m_liste.begin(), m_liste, it);
                    return m_liste.front().pixels;
                }
        }
        // Decoded outside the lock: another thread's paint need not wait.
        auto pixels = Decoder(fichier, genre, pixelsMax, taille);
        const int64_t nombre = int64_t{pixels->Largeur} * pixels->Hauteur;
        if (nombre > PixelsCopieEcran) return pixels;
        std::lock_guard verrou(m_verrou);
        m_pixels += nombre;
        m_liste.push_front({cle, pixels, nombre});
        while (m_pixels > PixelsCopiesGardees && m_liste.size() > 1) {
            m_pixels -= m_liste.back().nombre;
            m_liste.pop_back();
        }
        return pixels;
    }

private:
    struct TCle {
        std::string fichier;
        TGraphique::TGenre genre;
        int32_t largeur, hauteur;
        bool operator==(const TCle&) const = default;
    };
    struct TEntree {
        TCle cle;
        std::shared_ptr<const platform::TImage> pixels;
        int64_t nombre;
    };
    std::mutex m_verrou;
    std::list<TEntree> m_liste;
    int64_t m_pixels = 0;
};

TCopiesFines& CopiesFines()
{
    static TCopiesFines copies;
    return copies;
}

// A file's size and time of change: a file refused is read again once it
// changed.
struct TEtatFichier {
    int64_t taille = -1;
    int64_t temps = 0;
    bool operator==(const TEtatFichier&) const = default;
};

TEtatFichier EtatFichier(const std::string& chemin)
{
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) return {};
    return {static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The document's path from the root: the folder the program runs in when
// it was read may not be the one it runs in when a picture is loaded again.
std::string DocumentAbsolu(const std::string& documentPath)
{
    if (documentPath.empty()) return {};
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(documentPath, ec);
    return ec ? documentPath : p.string();
}

// A name from the root: "/", or "\" as Windows wrote it.
bool NomDepuisRacine(const std::string& nom) { return !nom.empty() && (nom[0] == '/' || nom[0] == '\\'); }

// A name on a Windows drive ("C:\Images\logo.bmp").
bool NomSurLecteur(const std::string& nom)
{
    return nom.size() >= 2 && nom[1] == ':' && std::isalpha(static_cast<unsigned char>(nom[0]));
}

// The place a picture path stands for when no file is there to find: the
// separators Windows wrote become this system's.
std::filesystem::path LieuImage(std::string chemin)
{
    std::replace(chemin.begin(), chemin.end(), '\\', '/');
    return chemin;
}

} // namespace

void SignalerImageNonValide(const std::string& fichier)
{
    Journal().Texte(fichier + ": " + "Fichier image non valide", CouleurJournalRouge, fsBold);
}

void SignalerImageTropGrande(const std::string& fichier)
{
    Journal().Texte(fichier + ": " + "Image trop grande pour être affichée", CouleurJournalRouge, fsBold);
}

void SignalerImageAbsente(const std::string& fichier)
{
    Journal().Texte("Fichier absent: ", CouleurJournalRouge);
    Journal().Texte(platform::CiterChamp(fichier));
}

class TImagesDocument::TReserve {
public:
    TReserve(const std::string& documentPath, int64_t budget) : m_document(documentPath), m_budget(budget) {}

    // The path a picture name of the document stands for.
    std::string Chemin(const std::string& fichier) const { return CheminImageDocument(fichier, m_document); }
    const std::string& Document() const { return m_document; }

    std::shared_ptr<const platform::TImage> Charger(const std::string& fichier, TGraphique::TGenre genre)
    {
        std::lock_guard verrou(m_verrou);
        TEntree& e = m_images[{fichier, genre}];
        if (auto pixels = e.pixels.lock()) return pixels;
        // A file refused is not read again while it is unchanged: a document
        // naming it on many lines costs one reading.
        if (!e.erreur.empty()) {
            const TEtatFichier etat = EtatFichier(fichier);
            if (etat == e.etatAuRefus) {
                if (e.tropGrande) throw platform::EImageTropGrande(e.erreur);
                throw platform::EFileError(e.erreur);
            }
        }
        // The pixels the logos still hold count; those let go are free again.
        int64_t restant = m_budget;
        for (const auto& [cle, autre] : m_images)
            if (!autre.pixels.expired()) restant -= autre.nombre;
        const int64_t pixelsMax = std::clamp(restant / 4, PixelsImageMin, PixelsImageLue);
        try {
            auto pixels = Decoder(fichier, genre, pixelsMax);
            e.pixels = pixels;
            e.nombre = int64_t{pixels->Largeur} * pixels->Hauteur;
            e.erreur.clear();
            return pixels;
        } catch (const platform::EImageTropGrande& erreur) {
            e.erreur = erreur.Message();
            e.tropGrande = true;
        } catch (const platform::EFileError& erreur) {
            e.erreur = erreur.Message();
            e.tropGrande = false;
        }
        e.etatAuRefus = EtatFichier(fichier);
        if (e.tropGrande) throw platform::EImageTropGrande(e.erreur);
        throw platform::EFileError(e.erreur);
    }

private:
    struct TEntree {
        std::weak_ptr<const platform::TImage> pixels;
        int64_t nombre = 0;       // the pixels decoded
        std::string erreur;       // why the file gave no picture
        bool tropGrande = false;  // a good picture too large to be shown
        TEtatFichier etatAuRefus; // the file when it was refused
    };
    const std::string m_document;
    const int64_t m_budget;
    std::mutex m_verrou;
    std::map<std::pair<std::string, TGraphique::TGenre>, TEntree> m_images;
};

const platform::TImage& TGraphique::Image() const { return Pixels ? *Pixels : ImageVide(); }

std::shared_ptr<const platform::TImage> TGraphique::PourTaille(int64_t l, int64_t h, int64_t pixelsMax) const
{
    auto copie = CopiePlusFine(Fichier, Genre, Image(), l, h, pixelsMax);
    return copie ? copie : Pixels;
}

std::shared_ptr<const platform::TImage> CopiePlusFine(const std::string& fichier, TGraphique::TGenre genre,
                                                      const platform::TImage& lue, int64_t l, int64_t h,
                                                      int64_t pixelsMax)
{
    if (fichier.empty() || lue.Vide() || (lue.LargeurFichier == 0 && lue.HauteurFichier == 0)) return nullptr;
    const int64_t largeur = lue.LargeurNominale(), hauteur = lue.HauteurNominale();
    l = std::clamp<int64_t>(l < 0 ? -l : l, 1, largeur);
    h = std::clamp<int64_t>(h < 0 ? -h : h, 1, hauteur);
    if (lue.Largeur >= l && lue.Hauteur >= h) return nullptr;
    // The sizes libjpeg decodes at for the least work (a whole scale as fine
    // as the drawing): a few copies of one picture serve every zoom.
    const int d = platform::ReductionJpeg(largeur, hauteur, {static_cast<int32_t>(l), static_cast<int32_t>(h)},
                                          platform::PixelsImageMax)
                      .Denominateur;
    const platform::TTailleUtile taille = platform::TailleDecodee(
        largeur, hauteur, {static_cast<int32_t>((largeur + d - 1) / d), static_cast<int32_t>((hauteur + d - 1) / d)},
        std::min(pixelsMax, platform::PixelsImageMax));
    if (int64_t{taille.Largeur} * taille.Hauteur <= int64_t{lue.Largeur} * lue.Hauteur) return nullptr;
    try {
        return CopiesFines().Donner(fichier, genre, taille, pixelsMax);
    } catch (const std::exception&) {
        // Changed or gone since it was read: drawn as it was read.
        return nullptr;
    }
}

TImagesDocument::TImagesDocument(const std::string& documentPath, int64_t budgetPixels)
    : m_reserve(std::make_shared<TReserve>(DocumentAbsolu(documentPath), budgetPixels)), m_precedent(ImagesCourantes)
{
    ImagesCourantes = this;
}

TImagesDocument::~TImagesDocument() { ImagesCourantes = m_precedent; }

std::shared_ptr<TImagesDocument::TReserve> TImagesDocument::Courante()
{
    return ImagesCourantes ? ImagesCourantes->m_reserve : nullptr;
}

std::string TImagesDocument::DocumentCourant()
{
    return ImagesCourantes ? ImagesCourantes->m_reserve->Document() : std::string();
}

std::shared_ptr<const platform::TImage> TImagesDocument::Charger(const std::string& chemin, TGraphique::TGenre genre,
                                                                 const std::shared_ptr<TReserve>& reserve)
{
    const std::string fichier = FichierCanonique(chemin);
    if (reserve) return reserve->Charger(fichier, genre);
    if (ImagesCourantes) return ImagesCourantes->m_reserve->Charger(fichier, genre);
    return Decoder(fichier, genre, PixelsImageLue);
}

std::string CheminImageDocument(const std::string& fichier, const std::string& documentPath)
{
    if (NomDepuisRacine(fichier)) return fichier;
    // A drive is no folder here (the check after reading looks for its file
    // in the document's folder), nor is the folder the program runs in a
    // document's.
    if (NomSurLecteur(fichier) || documentPath.empty()) return {};
    return ExtractFilePath(DocumentAbsolu(documentPath)) + fichier;
}

std::string NomImageEcrit(const std::string& nom, const std::string& origine, const std::string& fichier)
{
    namespace fs = std::filesystem;
    if (nom.empty() || origine.empty() || fichier.empty() || NomDepuisRacine(nom) || NomSurLecteur(nom)) return nom;
    const std::string ici = ExtractFilePath(DocumentAbsolu(origine));
    const std::string la = ExtractFilePath(DocumentAbsolu(fichier));
    if (ici == la) return nom;
    // A missing picture is named by its place all the same: kept as it
    // stands, its name would find whatever file of that name lies beside
    // the file written, and draw it as the document's own.
    const std::string lieu = CheminImageDocument(nom, origine);
    const std::string image = FichierImageExistant(lieu);
    std::error_code ec;
    // ".." climbs the folders the system finds, links followed: the name is
    // made from the real places of both.
    const fs::path reelle = fs::weakly_canonical(image.empty() ? LieuImage(lieu) : fs::path(image), ec);
    if (ec) return nom;
    auto memeImage = [&](const std::string& candidat) {
        const std::string chemin = CheminImageDocument(candidat, fichier);
        const std::string trouve = FichierImageExistant(chemin);
        std::error_code e;
        if (!image.empty()) return !trouve.empty() && fs::equivalent(trouve, image, e);
        return trouve.empty() && fs::weakly_canonical(LieuImage(chemin), e) == reelle && !e;
    };
    // A name that still names the picture from there keeps its form.
    if (memeImage(nom)) return nom;
    const fs::path dossier = fs::weakly_canonical(fs::path(la).parent_path(), ec);
    if (ec) return nom;
    std::vector<std::string> candidats;
    // Relative where both lie under a folder other than the root, so that
    // the two move together; whole otherwise.
    const auto commun = std::mismatch(reelle.begin(), reelle.end(), dossier.begin(), dossier.end());
    if (std::distance(reelle.begin(), commun.first) > 1)
        candidats.push_back(reelle.lexically_relative(dossier).string());
    candidats.push_back(reelle.string());
    for (const std::string& c : candidats) {
        // The file holds Windows-1252: a name it cannot hold is no name.
        if (!c.empty() && platform::Cp1252VersUtf8(platform::Utf8VersCp1252(c)) == c && memeImage(c)) return c;
    }
    return nom;
}

std::string FichierImageExistant(const std::string& chemin)
{
    if (chemin.empty()) return {};
    return TRechercheImages::Existant(chemin);
}

TRechercheImages::TRechercheImages() : m_precedent(RechercheCourante) { RechercheCourante = this; }

TRechercheImages::~TRechercheImages() { RechercheCourante = m_precedent; }

std::string TRechercheImages::Existant(const std::string& chemin)
{
    if (!RechercheCourante) return ChercherFichierImage(chemin);
    auto& trouves = RechercheCourante->m_trouves;
    if (const auto i = trouves.find(chemin); i != trouves.end()) return i->second;
    return trouves.emplace(chemin, ChercherFichierImage(chemin, &RechercheCourante->m_dossiers)).first->second;
}

TCustomLogo::TCustomLogo(std::string_view ligne)
{
    SeparerData(ligne);
    LireChamps();
}

void TCustomLogo::LireChamps()
{
    Pos = ChampPoint(0);
    L = ChampDimension(2);
    H = ChampDimension(3);
    Fichier = ChampTexte(4);
    Prop_Garder = ChampBooleen(5);
    Prop_Ori = ChampEntier(6) / 1000.0;
    ChargerFichier();
}

std::string TCustomLogo::CheminImage(const std::string& nom) const
{
    return Images ? Images->Chemin(nom) : CheminImageDocument(nom, std::string());
}

void TCustomLogo::ChargerFichier()
{
    // A logo read with its document keeps its pictures, its file found
    // now or later.
    if (!Images) Images = TImagesDocument::Courante();
    Gra.reset();
    const std::string ext = platform::MinusculesTexte(ExtractFileExt(Fichier));
    if (ext == ".bmp")
        Gra = std::make_unique<TGraphique>(TGraphique::TGenre::Bitmap);
    else if (ext == ".jpg")
        Gra = std::make_unique<TGraphique>(TGraphique::TGenre::Jpeg);

    const std::string chemin = FichierImageExistant(CheminImage(Fichier));
    if (chemin.empty()) {
        FichierValide = false;
        return;
    }
    TropGrande = false;
    try {
        if (!Gra) throw platform::EFileError("extension non reconnue");
        Gra->Pixels = TImagesDocument::Charger(chemin, Gra->Genre, Images);
        Gra->Fichier = FichierCanonique(chemin);
    } catch (const std::exception& e) {
        // Whatever went wrong (unreadable, corrupt, truncated, a picture
        // too large to be shown), the document still opens: the logo stays,
        // marked invalid, and the journal says which it was.
        if (Gra) Gra->Pixels.reset();
        FichierValide = false;
        TropGrande = dynamic_cast<const platform::EImageTropGrande*>(&e) != nullptr;
        if (TropGrande)
            SignalerImageTropGrande(Fichier);
        else
            SignalerImageNonValide(Fichier);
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
    TropGrande = s.TropGrande;
    Prop_Garder = s.Prop_Garder;
    Prop_Ori = s.Prop_Ori;
    Gra = s.Gra ? std::make_unique<TGraphique>(*s.Gra) : nullptr;
    Images = s.Images;
}

TAncetre* TCustomLogo::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

std::string TCustomLogo::TexteInfo() const
{
    return Fichier + ", " + "valide=" + TexteBoolean(FichierValide, 1) + ", " + "l=" + RealToStr(2, L / 100.0) + "mm"
           + ", " + "h=" + RealToStr(2, H / 100.0) + "mm" + ", " + "prop=" + TexteBoolean(Prop_Garder, 2) + "("
           + RealToStr(3, Prop_Ori) + ")";
}

void TCustomLogo::EcrireChamps(TEcritureDocument& e) const
{
    const std::string nom = NomImageEcrit(Fichier, Images ? Images->Document() : std::string(), e.Fichier());
    e.Entiers({Pos.X, Pos.Y, L, H}).Champ(nom).Booleen(Prop_Garder).Entier(platform::Round(Prop_Ori * 1000));
}

// ---------------------------------------------------------------- TListCustomLogo

void TListCustomLogo::SuivreDocument(const std::string& documentPath)
{
    TRechercheImages recherche;
    const TImagesDocument images(documentPath);
    const std::shared_ptr<TImagesDocument::TReserve> reserve = TImagesDocument::Courante();
    for (int i = 0; i < Count(); ++i) {
        TCustomLogo* logo = Logo(i);
        if (!logo || logo->Images) continue;
        logo->Images = reserve;
        logo->ChargerFichier();
    }
}

int32_t TListCustomLogo::VerifierFichierImage(const std::string& documentPath, int32_t& nonValides)
{
    TRechercheImages recherche;
    int32_t absents = 0;
    nonValides = 0;
    for (int i = 0; i < Count(); ++i) {
        TCustomLogo* logo = Logo(i);
        if (!logo) continue;
        if (!FichierImageExistant(CheminImageDocument(logo->Fichier, documentPath)).empty()) {
            if (!logo->FichierValide) {
                if (logo->TropGrande)
                    SignalerImageTropGrande(logo->Fichier);
                else
                    SignalerImageNonValide(logo->Fichier);
                ++nonValides;
            }
            continue;
        }
        // Only a name from the root or a drive is re-linked: a relative name
        // moves with its document, and the file of its name beside the
        // document is another picture, not this one moved.
        const bool deplacable = NomDepuisRacine(logo->Fichier) || NomSurLecteur(logo->Fichier);
        const std::string candidat =
            deplacable ? FichierImageExistant(CheminImageDocument(ExtractFileName(logo->Fichier), documentPath))
                       : std::string();
        if (!candidat.empty()) {
            Journal().Texte("Fichier renommé: ");
            Journal().Texte(platform::CiterChamp(logo->Fichier) + "-->" + candidat);
            logo->Fichier = candidat;
            logo->ChargerFichier();
            if (!logo->FichierValide) ++nonValides;
        } else {
            logo->FichierValide = false;
            SignalerImageAbsente(logo->Fichier);
            ++absents;
        }
    }
    return absents;
}
