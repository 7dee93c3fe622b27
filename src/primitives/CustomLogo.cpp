#include "primitives/CustomLogo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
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
                                                int64_t pixelsMax)
{
    return std::make_shared<const platform::TImage>(genre == TGraphique::TGenre::Bitmap
                                                        ? platform::LireBmp(chemin, pixelsMax)
                                                        : platform::LireJpeg(chemin, false, pixelsMax));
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

    std::shared_ptr<const platform::TImage> Charger(const std::string& chemin, TGraphique::TGenre genre)
    {
        // One file under every name a document gives it.
        std::error_code ec;
        std::string fichier = std::filesystem::canonical(chemin, ec).string();
        if (ec) fichier = chemin;
        std::lock_guard verrou(m_verrou);
        TEntree& e = m_images[{std::move(fichier), genre}];
        if (auto pixels = e.pixels.lock()) return pixels;
        // The pixels the logos still hold count; those let go are free again.
        int64_t restant = m_budget;
        for (const auto& [cle, autre] : m_images)
            if (!autre.pixels.expired()) restant -= autre.nombre;
        // A file refused is not read again while the room is the same: a
        // document naming it on many lines costs one reading.
        if (!e.erreur.empty() && restant <= e.restantAuRefus) throw platform::EFileError(e.erreur);
        try {
            auto pixels = Decoder(chemin, genre, restant);
            e.pixels = pixels;
            e.nombre = int64_t{pixels->Largeur} * pixels->Hauteur;
            e.erreur.clear();
            return pixels;
        } catch (const platform::EFileError& erreur) {
            e.erreur = erreur.Message();
        } catch (const std::bad_alloc&) {
            e.erreur = chemin + " : mémoire insuffisante";
        }
        e.restantAuRefus = restant;
        throw platform::EFileError(e.erreur);
    }

private:
    struct TEntree {
        std::weak_ptr<const platform::TImage> pixels;
        int64_t nombre = 0;        // the pixels decoded
        std::string erreur;        // why the file gave no picture
        int64_t restantAuRefus = 0; // the budget left when it was refused
    };
    const std::string m_document;
    const int64_t m_budget;
    std::mutex m_verrou;
    std::map<std::pair<std::string, TGraphique::TGenre>, TEntree> m_images;
};

const platform::TImage& TGraphique::Image() const { return Pixels ? *Pixels : ImageVide(); }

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
    if (reserve) return reserve->Charger(chemin, genre);
    if (ImagesCourantes) return ImagesCourantes->m_reserve->Charger(chemin, genre);
    return Decoder(chemin, genre, platform::PixelsImageMax);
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
    try {
        if (!Gra) throw platform::EFileError("extension non reconnue");
        Gra->Pixels = TImagesDocument::Charger(chemin, Gra->Genre, Images);
    } catch (const std::exception&) {
        // Whatever went wrong (unreadable, corrupt, truncated, too large, or
        // beyond what the document may decode), the document still opens:
        // the logo stays, marked invalid.
        if (Gra) Gra->Pixels.reset();
        FichierValide = false;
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
