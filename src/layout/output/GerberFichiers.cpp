// Saving the lines of a Gerber generation and reporting it in the journal.
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Texte.h"
#include "layout/output/Gerber.h"
#include "layout/output/GerberAvance.h"
#include "layout/output/Magasin.h"
#include "platform/StringList.h"

namespace {

void Avertissement(const std::string& Forme)
{
    Journal().LigneVide();
    Journal().Texte("Avertissement: ", CouleurJournalRouge, fsBold);
    Journal().Texte(std::string("Les pastilles ") + "\"" + Forme + "\"" + " peuvent poser");
    Journal().Texte("des problèmes avec certains logiciels.");
    Journal().Afficher();
}

} // namespace

std::string NomFichierGerber(const std::string& Dossier, const std::string& NomTypon, int N)
{
    const std::string ext = N >= 1 && N <= 6 ? ".ge" + std::to_string(N) : ".app";
    return Dossier + EffacerPathExtension(NomTypon) + ext;
}

namespace {

// The saving of RS274-X files and its journal: Sauver writes the checked
// files as one set and gives the warning when it cannot.
template <class FSauver>
bool EnregistrerFichiersRS274X(const TFichiersGerber& R, const std::string& Base, const TParamGerber& Param,
                               FSauver&& Sauver)
{
    const auto& creer = Param.Option.gX_Creer;
    bool ok = true;
    if (std::find(creer.begin(), creer.end(), true) != creer.end()) {
        if (R.Arrondi) Avertissement(" rectangle arrondie ");
        if (R.Excentre) Avertissement(" rectangle excentrée ");
        const std::string erreur = Sauver();
        ok = erreur.empty();
        if (!ok) {
            MessageSink().Avertissement(erreur);
        } else {
            // The files are in place: a journal short of memory for its
            // lines does not make the saving a failure.
            try {
                for (int f = 0; f < 6; ++f)
                    if (creer[f]) Journal().Texte("Création du fichier:  " + Base + ".ge" + std::to_string(f + 1));
                Journal().Afficher();
                Journal().AfficherFin();
                if (!R.PoliceChargee) {
                    Journal().LigneVide();
                    Journal().Texte("Erreur: Les textes sont ignorés, car le fichier de vectorisation " +
                                        Param.Option.vector + " est introuvable",
                                    CouleurJournalRouge, fsBold);
                }
            } catch (const std::bad_alloc&) {
            }
        }
    }
    try {
        Journal().StopTime();
    } catch (const std::bad_alloc&) {
        // What the saving did is told already.
    }
    return ok;
}

// The pieces of the Gerber files written by a thread of their own while the
// generation goes on: the system's copy of each piece overlaps the
// formatting of the next, and the disk starts on each piece at once, so
// that the wait for the disk at the end finds most of the files there. (On
// the generating thread that start made the generation slower: it waits
// for the disk's queue.) One thread takes the pieces in the order they
// come: the pieces of a file reach it in order, and a write error is kept
// by the file as when the generating thread writes it. A piece's buffer
// itself goes to the thread, the file's buffer getting one the thread is
// done with: nothing is copied. Without a thread, or on a single
// processor, the pieces are written as they come.
//
// A second thread waits for the disk to keep a file's bytes whenever a few
// megabytes more of it are written: keeping them takes the disk about as
// long as there are bytes, and that wait then overlaps the generation
// rather than following it.
class TEcrivainGerber {
public:
    TEcrivainGerber()
    {
        // A thread that can only take turns with the generating one gains nothing.
        if (ProcesseursPermis() < 2) return;
        m_libres.reserve(MorceauxEnAttente + 2);
        try {
            m_fil = std::thread([this] { Boucle(); });
            m_disque = std::thread([this] { BoucleDisque(); });
        } catch (const std::exception&) {
            // No thread, or no memory for one: what started does the work.
        }
    }
    ~TEcrivainGerber() { Terminer(); }
    TEcrivainGerber(const TEcrivainGerber&) = delete;
    TEcrivainGerber& operator=(const TEcrivainGerber&) = delete;

    // Takes the bytes of Tampon for Fichier, leaving Tampon empty.
    void Prendre(platform::TFichierAtomique& Fichier, TTamponGerber& Tampon)
    {
        if (!m_fil.joinable()) {
            Fichier.Ecrire(Tampon.Octets());
            Tampon.Vider();
            return;
        }
        TTamponGerber libre;
        {
            std::unique_lock verrou(m_mutex);
            // A few pieces ahead at most: the generation waits rather than
            // holding a whole file in memory when the disk is slow.
            m_place.wait(verrou, [&] { return m_file.size() < MorceauxEnAttente; });
            if (!m_libres.empty()) {
                libre = std::move(m_libres.back());
                m_libres.pop_back();
            }
        }
        libre.Reserve(Tampon.Capacite());
        Tampon.EchangerOctets(libre);
        std::lock_guard verrou(m_mutex);
        m_file.push_back({&Fichier, std::move(libre)});
        m_travail.notify_one();
    }

    // Every piece given is written when this returns, and no wait for the
    // disk is left running.
    void Terminer()
    {
        {
            std::lock_guard verrou(m_mutex);
            m_fin = true;
        }
        m_travail.notify_one();
        m_garder.notify_one();
        if (m_fil.joinable()) m_fil.join();
        if (m_disque.joinable()) m_disque.join();
    }

private:
    static constexpr size_t MorceauxEnAttente = 16;
    static constexpr size_t OctetsAGarder = size_t{2} << 20;
    struct TMorceau {
        platform::TFichierAtomique* Fichier;
        TTamponGerber Octets;
    };

    void Boucle()
    {
        std::unique_lock verrou(m_mutex);
        for (;;) {
            m_travail.wait(verrou, [&] { return m_fin || !m_file.empty(); });
            if (m_file.empty()) return;
            TMorceau m = std::move(m_file.front());
            m_file.pop_front();
            m_place.notify_one();
            verrou.unlock();
            m.Fichier->Ecrire(m.Octets.Octets());
            m.Fichier->CommencerDisque();
            const size_t ecrits = m.Octets.Octets().size();
            m.Octets.Vider();
            verrou.lock();
            try {
                if (size_t& nonGardes = m_nonGardes[m.Fichier]; (nonGardes += ecrits) >= OctetsAGarder) {
                    nonGardes = 0;
                    if (std::find(m_aGarder.begin(), m_aGarder.end(), m.Fichier) == m_aGarder.end())
                        m_aGarder.push_back(m.Fichier);
                    m_garder.notify_one();
                }
            } catch (const std::bad_alloc&) {
                // No room to note the bytes to keep ahead: the final wait
                // for the disk keeps them all the same.
            }
            // Kept for a later piece while there is room (made beforehand).
            if (m_libres.size() < m_libres.capacity()) m_libres.push_back(std::move(m.Octets));
        }
    }

    void BoucleDisque()
    {
        std::unique_lock verrou(m_mutex);
        for (;;) {
            m_garder.wait(verrou, [&] { return m_fin || !m_aGarder.empty(); });
            // What is left when the generation is done, the final wait keeps.
            if (m_fin) return;
            platform::TFichierAtomique* f = m_aGarder.front();
            m_aGarder.erase(m_aGarder.begin());
            verrou.unlock();
            f->AvancerDisque();
            verrou.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_travail, m_place, m_garder;
    std::deque<TMorceau> m_file;
    std::vector<TTamponGerber> m_libres;
    // The bytes of each file written since its disk was last asked to keep
    // them, and the files whose bytes are to be kept, in the order asked.
    std::map<const platform::TFichierAtomique*, size_t> m_nonGardes;
    std::vector<platform::TFichierAtomique*> m_aGarder;
    bool m_fin = false;
    std::thread m_fil, m_disque;
};

// A Gerber file written as its bytes come, through the suite's atomic file.
class TFichierProgressif final : public TSortieGerber {
public:
    TFichierProgressif(const std::string& Chemin, TEcrivainGerber& Ecrivain)
        : m_chemin(Chemin), m_fichier(Chemin), m_ecrivain(Ecrivain)
    {
    }

    bool Ouvert() const { return m_fichier.Ouvert(); }
    void Ecrire(std::string_view Octets) override
    {
        TTamponGerber morceau;
        morceau.AjouterOctets(Octets);
        Recevoir(morceau);
    }
    void Recevoir(TTamponGerber& Tampon) override { m_ecrivain.Prendre(m_fichier, Tampon); }
    platform::TFichierAtomique* Fichier() { return &m_fichier; }
    const std::string& Chemin() const { return m_chemin; }

private:
    std::string m_chemin;
    platform::TFichierAtomique m_fichier;
    TEcrivainGerber& m_ecrivain;
};

// The bytes of a file nobody asked for.
class TSortieNulle final : public TSortieGerber {
public:
    void Ecrire(std::string_view) override {}
};

} // namespace

bool EnregistrerRS274X(const TFichiersGerber& R, const std::string& Base, const TParamGerber& Param)
{
    return EnregistrerFichiersRS274X(R, Base, Param, [&] {
        std::vector<TFichierUsinage> fichiers;
        for (int f = 0; f < 6; ++f)
            if (Param.Option.gX_Creer[f])
                fichiers.push_back({Base + ".ge" + std::to_string(f + 1), R.Fichiers[size_t(f)].Octets()});
        return SauverEnsembleUsinage(fichiers);
    });
}

bool TGenerateurGerber::GenererEtEnregistrerRS274X(const std::string& Base)
{
    const auto& creer = m_param.Option.gX_Creer;
    if (std::find(creer.begin(), creer.end(), true) == creer.end())
        return EnregistrerRS274X(GenererRS274X(), Base, m_param);
    TFichiersGerber r;
    DebutRS274X();
    r.PoliceChargee = Police.Chargee();

    // First pass: the apertures in their order, the font's complaints in
    // the journal, the extremes of the coordinates; nothing written.
    m_aBlanc = true;
    m_coordonnee = false;
    {
        std::array<TTamponGerber, 6> blanc;
        CorpsRS274X(blanc);
    }
    m_aBlanc = false;
    const bool coordonnee = m_coordonnee;
    const int32_t plusPetit = m_plusPetit, plusGrand = m_plusGrand;
    const int32_t entiers = Format.NbEntier;
    const size_t apertures = Apertures.size();
    const TTamponGerber entete = EnTeteRS274X(r);
    const int32_t entiersDeclares = Format.NbEntier;
    // The coordinates are written with the chosen digits, as in memory.
    Format.NbEntier = entiers;

    // With the fields drawn, the component silkscreens are most of the
    // bytes: the components are formatted ahead on the processors the
    // generation and the writer leave.
    std::optional<TComposantsAvance> avance;
    if (Police.Chargee()) avance.emplace(*this, m_typon, FilsComposants());

    // The files are written as one set: when one cannot even be opened,
    // none is written and nothing is left to generate.
    std::array<std::unique_ptr<TFichierProgressif>, 6> fichiers;
    // Declared after the files: it is done with them before they go.
    TEcrivainGerber ecrivain;
    TSortieNulle nulle;
    std::array<TTamponGerber, 6> F;
    for (int f = 0; f < 6; ++f) {
        if (!creer[f]) continue;
        fichiers[f] = std::make_unique<TFichierProgressif>(Base + ".ge" + std::to_string(f + 1), ecrivain);
        if (!fichiers[f]->Ouvert()) {
            const std::string erreur = MessageEnsembleUsinage(fichiers[f]->Chemin(), fichiers[f]->Fichier()->Erreur());
            for (auto& g : fichiers) g.reset();
            Format.NbEntier = entiersDeclares;
            return EnregistrerFichiersRS274X(r, Base, m_param, [&] { return erreur; });
        }
    }
    for (int f = 0; f < 6; ++f) {
        constexpr size_t morceau = 256 * 1024;
        F[f].Diriger(fichiers[f] ? static_cast<TSortieGerber*>(fichiers[f].get()) : &nulle, morceau);
        F[f].AjouterOctets(entete.Octets());
    }

    m_silencieux = true;
    CodeCourant = 0;
    m_coordonnee = false;
    bool accord = true;
    {
        struct TSansAvance {
            TComposantsAvance*& Avance;
            ~TSansAvance() { Avance = nullptr; }
        } sansAvance{m_avance};
        if (avance && avance->Actif()) m_avance = &*avance;
        CorpsRS274X(F);
        if (m_avance) accord = m_avance->Terminer(*this);
    }
    avance.reset();
    m_silencieux = false;
    for (auto& l : F) l.Vidanger();
    ecrivain.Terminer();
    if (!accord || Apertures.size() != apertures || m_coordonnee != coordonnee || m_plusPetit != plusPetit
        || m_plusGrand != plusGrand) {
        // The two passes disagree: the files are made again in memory.
        for (auto& f : fichiers) f.reset();
        return EnregistrerRS274X(GenererRS274X(), Base, m_param);
    }
    Format.NbEntier = entiersDeclares;
    // All the files reach the disk together (their waits overlap) and are
    // put in place as one set.
    std::array<platform::TFichierAtomique*, 6> atomiques{};
    for (size_t f = 0; f < fichiers.size(); ++f)
        if (fichiers[f]) atomiques[f] = fichiers[f]->Fichier();
    return EnregistrerFichiersRS274X(r, Base, m_param, [&]() -> std::string {
        const int echec = platform::TFichierAtomique::ValiderTous(atomiques);
        if (echec < 0) return {};
        return MessageEnsembleUsinage(fichiers[size_t(echec)]->Chemin(), atomiques[size_t(echec)]->Erreur(),
                                      platform::TFichierAtomique::NonRepris(atomiques));
    });
}

bool EnregistrerRS274D(const TFichiersGerber& R, const std::string& Base, const TParamGerber& Param)
{
    // The layers and their aperture list go together: a photoplotter given
    // new layers with an older list would expose the wrong shapes.
    std::vector<TFichierUsinage> fichiers;
    for (int f = 0; f < 4; ++f)
        if (Param.D.Creer[f]) fichiers.push_back({Base + ".ge" + std::to_string(f + 1), R.Fichiers[f].Octets()});
    const std::string apertures = Param.D.Creer[4] ? R.ListeAperture.Octets() : std::string();
    if (Param.D.Creer[4]) fichiers.push_back({Base + ".app", apertures});
    const std::string erreur = fichiers.empty() ? std::string() : SauverEnsembleUsinage(fichiers);
    if (!erreur.empty()) MessageSink().Avertissement(erreur);
    Journal().StopTime();
    return erreur.empty();
}
