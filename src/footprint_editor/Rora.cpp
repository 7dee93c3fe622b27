#include "footprint_editor/Rora.h"

#include <filesystem>

#include "layout/model/Composant.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/Pastille.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "primitives/Contour.h"

namespace {

inline constexpr size_t TailleEnregistrement = 8;
inline constexpr uint16_t MasquePastille = 0x0380;
inline constexpr uint16_t BitTracer = 0x0001;

uint16_t Mot(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

bool LireRora(const std::string& chemin, std::vector<TEnregistrementRora>& enregistrements, std::string& erreur)
{
    enregistrements.clear();
    std::error_code ec;
    if (!std::filesystem::exists(chemin, ec)) {
        erreur = "Le fichier: " + chemin + "\n" + "est introuvable.";
        return false;
    }
    std::string octets;
    bool lu = false;
    // A folder or a device is no file of records either. Each record becomes
    // an object of the footprint: a file larger than a list of lines may be
    // is refused, in the words every reader has for it.
    if (std::filesystem::is_regular_file(chemin, ec)) {
        try {
            octets = platform::LireFichierEntier(chemin, platform::TailleListeMax);
            lu = true;
        } catch (const platform::EFileError& e) {
            if (std::filesystem::file_size(chemin, ec) > platform::TailleListeMax && !ec) {
                erreur = e.Message();
                return false;
            }
        }
    }
    if (!lu) {
        erreur = "Lecture impossible du fichier:\n" + chemin;
        return false;
    }
    if (octets.empty()) {
        erreur = "Le fichier Rora " + chemin + " ne contient aucun enregistrement.";
        return false;
    }
    if (const size_t reste = octets.size() % TailleEnregistrement; reste != 0) {
        erreur = "Le fichier Rora " + chemin + " est tronqué: " + std::to_string(reste)
                 + " octet(s) après le dernier enregistrement complet.";
        return false;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
    enregistrements.reserve(octets.size() / TailleEnregistrement);
    int32_t pastilles = 0;
    for (size_t i = 0; i < octets.size(); i += TailleEnregistrement) {
        const uint16_t drapeaux = Mot(p + i + 2);
        TEnregistrementRora e;
        e.Genre = (drapeaux & MasquePastille) ? TGenreRora::Pastille
                  : (drapeaux & BitTracer)    ? TGenreRora::Tracer
                                              : TGenreRora::Deplacer;
        e.X = static_cast<int16_t>(Mot(p + i + 4));
        e.Y = static_cast<int16_t>(Mot(p + i + 6));
        e.Position = i;
        // Refused at the first pad beyond what a footprint may hold, with
        // the record it stands in (from 1).
        if (e.Genre == TGenreRora::Pastille && ++pastilles > NombrePastilleMax) {
            enregistrements.clear();
            erreur = "Le fichier Rora " + chemin + ", enregistrement " + std::to_string(i / TailleEnregistrement + 1)
                     + " : " + TexteNombrePastilleMax();
            return false;
        }
        enregistrements.push_back(e);
    }
    return true;
}

void ConstruireRora(const std::vector<TEnregistrementRora>& enregistrements, TComposant& composant)
{
    TPoint courant{0, 0};
    int32_t numero = 1;
    for (const TEnregistrementRora& e : enregistrements) {
        // 1/50 mm in the file, 1/100 mm in the footprint.
        const TPoint p{2 * int32_t{e.X}, 2 * int32_t{e.Y}};
        switch (e.Genre) {
        case TGenreRora::Pastille: {
            auto* pa = new TPastille;
            pa->Pos = p;
            pa->Numero = numero++;
            pa->FaceIdem = true;
            pa->DimCu = {150, 150, fRonde};
            pa->DimTP = {80, 80, fRonde};
            pa->Face = sfCuCo;
            // The component side is the copper side's, as FaceIdem says: a
            // board reads it for the component-face copper.
            pa->Synchronise();
            composant.LPa.Add(pa);
            break;
        }
        case TGenreRora::Tracer:
            composant.LCo.Add(new TContour(courant, p));
            courant = p;
            break;
        case TGenreRora::Deplacer: courant = p; break;
        }
    }
}

bool ComposantRora(const std::string& chemin, TComposant& composant, std::string& erreur)
{
    std::vector<TEnregistrementRora> enregistrements;
    if (!LireRora(chemin, enregistrements, erreur)) return false;
    ConstruireRora(enregistrements, composant);
    return true;
}
