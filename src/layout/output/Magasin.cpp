/*
 * Keeps the drilling tool table and writes the manufacturing files. RAZMagasin sets the defaults,
 * MagasinDefaut holds one shared copy of them, and LireMagasin falls back on that copy key by key.
 * The saving functions give a message on failure and an empty string on success. A set is prepared
 * in full before any of its files is put in place.
 */
#include "layout/output/Magasin.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"

namespace {

const char* const Usinage = "Usinage";

std::string N(const char* cle, int n) { return cle + std::to_string(n); }

} // namespace

void RAZMagasin(TMagasin& m)
{
    static const double diametres[20] = {50,  60,  70,  80,  90,  100, 110, 120, 130, 140,
                                         150, 180, 200, 250, 300, 350, 400, 450, 500, 600};
    for (int i = 0; i < 20; ++i) {
        m.p_O_diam[i] = diametres[i];
        // The feed drops as the diameter grows: tools 1 to 10 (up to 1.40 mm) get 100, 11 and 12
        // get 80, 13 to 16 get 60, 17 to 20 get 40.
        m.p_O_vite[i] = i < 10 ? 100 : i < 12 ? 80 : i < 16 ? 60 : 40;
    }
    // No machine program comes with the suite: the user names his own.
    m.p_charly.clear();
    m.p_zulmar.clear();
    m.p_zp = 1.0;
    m.p_zs = 3.0;
    m.p_comment = false;
}

const TMagasin& MagasinDefaut()
{
    static const TMagasin d = [] {
        TMagasin m;
        RAZMagasin(m);
        return m;
    }();
    return d;
}

void EcrireMagasin(platform::TMemIniFile& ini, const TMagasin& magasin)
{
    for (int i = 0; i < NbOutilsMagasin; ++i) {
        // Keys count from 1, so index 0 is stored as "p_O_diam1".
        ini.WriteFloat(Usinage, N("p_O_diam", i + 1), magasin.p_O_diam[i]);
        ini.WriteInteger(Usinage, N("p_O_vite", i + 1), magasin.p_O_vite[i]);
    }
}

void LireMagasin(const platform::TMemIniFile& ini, TMagasin& magasin)
{
    const TMagasin& d = MagasinDefaut();
    for (int i = 0; i < NbOutilsMagasin; ++i) {
        const double x = ini.ReadFloat(Usinage, N("p_O_diam", i + 1), d.p_O_diam[i]);
        // An infinity or NaN in the file gives way to the tool's default.
        magasin.p_O_diam[i] = std::isfinite(x) ? x : d.p_O_diam[i];
        magasin.p_O_vite[i] = ini.ReadInteger(Usinage, N("p_O_vite", i + 1), d.p_O_vite[i]);
    }
}

int32_t DiametreOutil(const TMagasin& m, int n)
{
    // n must lie between 1 and NbOutilsMagasin: the index is not checked here.
    const double d = m.p_O_diam[size_t(n - 1)];
    // A diameter no integer holds (a hand-edited file) fits no hole.
    if (!(std::fabs(d) < 2e9)) return d > 0 ? INT32_MAX : INT32_MIN;
    return platform::Round(d);
}

std::string SauverFichierUsinage(const platform::TStringList& lignes, const std::string& chemin)
{
    return SauverFichierUsinage(lignes.Octets(), chemin);
}

std::string SauverFichierUsinage(std::string_view octets, const std::string& chemin)
{
    try {
        platform::EcrireFichierAtomique(chemin, octets);
        return {};
    } catch (const platform::EFileError& e) {
        const std::string m = e.Message();
        // Only the text after the last " : " is kept as the reason, since the path is already
        // named in the message built here; without that separator the whole message serves.
        const size_t p = m.rfind(" : ");
        const std::string raison = p == std::string::npos ? m : m.substr(p + 3);
        return "Impossible de créer le fichier \"" + chemin + "\" : " + raison;
    }
}

std::string MessageEnsembleUsinage(const std::string& Chemin, int Erreur, const std::string& NonRepris)
{
    const std::string echec =
        "Impossible de créer le fichier \"" + Chemin + "\" : " + platform::RaisonErreurSysteme(Erreur) + "\n";
    if (!NonRepris.empty())
        return echec + "Les fichiers précédents n'ont pas tous pu être remis en place :\n" + NonRepris;
    return echec + "Aucun fichier de la série n'a été écrit : les fichiers précédents sont inchangés.";
}

std::string SauverEnsembleUsinage(std::span<const TFichierUsinage> Fichiers)
{
    std::vector<std::unique_ptr<platform::TFichierAtomique>> fichiers;
    std::vector<platform::TFichierAtomique*> atomiques;
    for (const TFichierUsinage& f : Fichiers) {
        // The unique_ptr keeps each object at a fixed address while the vector grows, so the raw
        // pointers in atomiques stay valid. Both vectors follow the order of Fichiers, which lets
        // the index from ValiderTous name the failing path.
        fichiers.push_back(std::make_unique<platform::TFichierAtomique>(f.Chemin));
        fichiers.back()->Ecrire(f.Octets);
        atomiques.push_back(fichiers.back().get());
    }
    const int echec = platform::TFichierAtomique::ValiderTous(atomiques);
    if (echec < 0) return {};
    return MessageEnsembleUsinage(Fichiers[size_t(echec)].Chemin, fichiers[size_t(echec)]->Erreur(),
                                  platform::TFichierAtomique::NonRepris(atomiques));
}
