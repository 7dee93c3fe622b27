// Components formatted ahead on other threads.
#include "layout/output/GerberAvance.h"

#include <sched.h>

#include <algorithm>
#include <system_error>

#include "layout/model/Composant.h"
#include "layout/model/Typon.h"

int ProcesseursPermis()
{
    cpu_set_t permis;
    CPU_ZERO(&permis);
    if (::sched_getaffinity(0, sizeof permis, &permis) != 0) return 1;
    return std::max(1, CPU_COUNT(&permis));
}

namespace {

int filsImposes = -1;

} // namespace

int FilsComposants()
{
    if (filsImposes >= 0) return filsImposes;
    // A single thread measured slower than none.
    const int fils = std::min(ProcesseursPermis() - 2, 3);
    return fils >= 2 ? fils : 0;
}

void ImposerFilsComposants(int Fils) { filsImposes = Fils; }

std::array<bool, 3> FichiersSerigraphie(uint8_t Place, const TOptionGerber& Option)
{
    const auto& o = Option.gX_Im;
    return {(Place == fCuCo && o[0]) || (Place == fCu && o[1]) || (Place == fCo && o[2]) || (Place == fMixte && o[3]),
            Place == fCu, Place == fCo || Place == fCuCo || Place == fMixte};
}

namespace {

bool AvecSerigraphie(const TComposant* C, const TOptionGerber& Option)
{
    if (!C) return false;
    const auto dans = FichiersSerigraphie(C->Divers.Face, Option);
    return dans[0] || dans[1] || dans[2];
}

} // namespace

TComposantsAvance::TComposantsAvance(const TGenerateurGerber& Modele, const TTypon& Typon, int Fils)
    : m_typon(Typon), m_apertures(Modele.Apertures.size())
{
    const int composants = Typon.LCom.Count();
    m_nbBlocs = (composants + TailleBloc - 1) / TailleBloc;
    Fils = std::min(Fils, m_nbBlocs / 2);
    if (Fils < 1) return;
    const TOptionGerber& o = Modele.m_param.Option;
    if (Modele.Police.Chargee()) {
        m_largeurs.resize(size_t(composants));
        for (int i = 0; i < composants; ++i) {
            const TComposant* c = Typon.LCom.GetComposant(i);
            if (!AvecSerigraphie(c, o)) continue;
            for (int f = 1; f <= 4; ++f) {
                const TChamp& ch = c->Champ(f);
                if (ch.Visible && !ch.Text.empty())
                    m_largeurs[size_t(i)][size_t(f - 1)] = TGenerateurGerber::LargeurChamp(ch);
            }
        }
    }
    // Room for a few blocks, no more: with more room ahead the generation
    // measured slower (it reads bytes formatted long before, and the threads
    // keep the processors busy while it writes the planes and the tracks).
    m_blocs.resize(size_t(std::max(BlocsEnAvance, Fils + 1)));
    for (int f = 0; f < Fils; ++f) m_generateurs.push_back(Modele.CopieDeTravail());
    // Made beforehand: once a thread runs, nothing here may fail but the
    // start of the next one.
    m_fils.reserve(m_generateurs.size());
    for (auto& g : m_generateurs) {
        try {
            m_fils.emplace_back([this, g = g.get()] { Boucle(*g); });
        } catch (const std::exception&) {
            break; // no thread (or no memory for one): the threads started do the work
        }
    }
}

TComposantsAvance::~TComposantsAvance() { Arreter(); }

void TComposantsAvance::Arreter()
{
    {
        std::lock_guard verrou(m_mutex);
        m_arret = true;
    }
    m_place.notify_all();
    for (auto& f : m_fils)
        if (f.joinable()) f.join();
}

void TComposantsAvance::Boucle(TGenerateurGerber& G)
{
    const TOptionGerber& o = G.m_param.Option;
    const int blocs = int(m_blocs.size());
    for (;;) {
        int b;
        {
            std::unique_lock verrou(m_mutex);
            m_place.wait(verrou, [&] { return m_arret || m_prochain >= m_nbBlocs || m_prochain < m_rendus + blocs; });
            if (m_arret || m_prochain >= m_nbBlocs) return;
            b = m_prochain++;
        }
        // This block's room is this thread's alone until it is marked ready.
        TBloc& bloc = m_blocs[size_t(b % blocs)];
        for (int p = 0; p < NbParties; ++p) {
            bloc.Octets[size_t(p)].Vider();
            bloc.Fins[size_t(p)].clear();
        }
        bool erreur = false;
        try {
            const int fin = std::min(m_typon.LCom.Count(), (b + 1) * TailleBloc);
            for (int i = b * TailleBloc; i < fin; ++i) {
                if (const TComposant* c = m_typon.LCom.GetComposant(i)) {
                    G.EcrirePastillesX(*c, bloc.Octets[PartieCuivre], bloc.Octets[PartieComposant],
                                       bloc.Octets[PartieTrous]);
                    if (AvecSerigraphie(c, o)) {
                        G.m_largeursChamps = m_largeurs.empty() ? nullptr : &m_largeurs[size_t(i)];
                        G.EcrireSerigraphieX(*c, bloc.Octets[PartieSerigraphie]);
                    }
                }
                for (int p = 0; p < NbParties; ++p)
                    bloc.Fins[size_t(p)].push_back(bloc.Octets[size_t(p)].Octets().size());
            }
        } catch (...) {
            erreur = true;
            std::lock_guard verrou(m_mutex);
            if (!m_erreur) m_erreur = std::current_exception();
        }
        G.m_largeursChamps = nullptr;
        {
            std::lock_guard verrou(m_mutex);
            bloc.Pret = true;
        }
        // Only the generation waits for blocks.
        m_pret.notify_one();
        if (erreur) return;
    }
}

TComposantsAvance::TParties TComposantsAvance::Composant(int i)
{
    const int b = i / TailleBloc;
    const int blocs = int(m_blocs.size());
    std::unique_lock verrou(m_mutex);
    while (m_courant < b) {
        // The block read so far is given back; its room takes a later one.
        if (m_courant >= 0) {
            m_blocs[size_t(m_courant % blocs)].Pret = false;
            m_rendus = m_courant + 1;
            // One more block may be taken: one thread is enough to wake.
            m_place.notify_one();
        }
        ++m_courant;
        m_pret.wait(verrou, [&] { return m_blocs[size_t(m_courant % blocs)].Pret || m_erreur; });
        if (m_erreur) std::rethrow_exception(m_erreur);
    }
    const TBloc& bloc = m_blocs[size_t(b % blocs)];
    const size_t k = size_t(i - b * TailleBloc);
    TParties r;
    for (size_t p = 0; p < NbParties; ++p) {
        const size_t debut = k == 0 ? 0 : bloc.Fins[p][k - 1];
        r[p] = bloc.Octets[p].Octets().substr(debut, bloc.Fins[p][k] - debut);
    }
    return r;
}

bool TComposantsAvance::Terminer(TGenerateurGerber& Principal)
{
    Arreter();
    bool accord = true;
    for (const auto& g : m_generateurs) {
        accord &= g->Apertures.size() == m_apertures;
        if (g->m_coordonnee) Principal.NoterNombres(g->m_plusPetit, g->m_plusGrand);
    }
    return accord;
}
