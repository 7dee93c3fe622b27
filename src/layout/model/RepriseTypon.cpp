#include "layout/model/RepriseTypon.h"

#include <unordered_set>
#include <utility>

#include "layout/model/Composant.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/RemplacerElements.h"
#include "layout/model/Typon.h"

namespace {

enum class TCopie { Aucune, Entiere, Composant, ComposantEntier, Plan };

// The copy of an object that the command may change in place.
TObject* Copier(TObject* o, TCopie copie)
{
    switch (copie) {
    case TCopie::Aucune: return nullptr;
    case TCopie::Entiere: return static_cast<TAncetre*>(o)->Dupliquer();
    case TCopie::Composant: {
        // Its place, fields and numbers: the commands noted here leave its
        // pads and outline as they are, and the window may point at its pads.
        auto* c = new TComposant;
        c->AssignAutre(*static_cast<TComposant*>(o));
        return c;
    }
    case TCopie::ComposantEntier: return static_cast<TComposant*>(o)->Dupliquer();
    case TCopie::Plan: return static_cast<TPlanMasse*>(o)->Dupliquer();
    }
    return nullptr;
}

// Puts the copy's state back into the object, which stays the same object.
void Remettre(TObject* o, TObject* copie, TCopie genre)
{
    switch (genre) {
    case TCopie::Aucune: break;
    case TCopie::Entiere: static_cast<TAncetre*>(o)->Assign(*static_cast<TAncetre*>(copie)); break;
    case TCopie::Composant: static_cast<TComposant*>(o)->AssignAutre(*static_cast<TComposant*>(copie)); break;
    case TCopie::ComposantEntier: {
        // Each pad, outline piece, arc and zone takes back its own state and
        // stays the same object: the window and the connections point at them.
        auto* c = static_cast<TComposant*>(o);
        auto* d = static_cast<TComposant*>(copie);
        const std::pair<TListObjet*, TListObjet*> listes[] = {{&c->LCo, &d->LCo}, {&c->LPa, &d->LPa},
                                                              {&c->LAr, &d->LAr}, {&c->LZo, &d->LZo}};
        for (const auto& [liste, avant] : listes)
            if (liste->Count() == avant->Count())
                for (int i = 0; i < liste->Count(); ++i)
                    if (liste->Items(i) && avant->Items(i))
                        static_cast<TAncetre*>(liste->Items(i))->Assign(*static_cast<TAncetre*>(avant->Items(i)));
        c->AssignAutre(*d);
        break;
    }
    case TCopie::Plan: {
        // The plane takes back its zone and pieces; the copy leaves with the
        // ones the command made.
        auto* p = static_cast<TPlanMasse*>(o);
        auto* c = static_cast<TPlanMasse*>(copie);
        std::swap(p->Zone, c->Zone);
        std::swap(p->ListeSegment, c->ListeSegment);
        std::swap(p->ListePastille, c->ListePastille);
        c->CopierParametres(*p);
        break;
    }
    }
}

} // namespace

uint32_t PartiesCalculPlan(int32_t Mode)
{
    return ptPlans | (Mode == 2 ? ptSegmentsChanges | ptComposantsChanges : 0u);
}

struct TRepriseTypon::TListeNotee {
    TListObjet* Liste = nullptr;            // null for the main plane alone
    TListCustomA1A2* AvecCorbeille = nullptr; // a list that frees through LibererObjet
    TCopie Copie = TCopie::Aucune;
    std::vector<TObject*> Avant;
    std::vector<std::unique_ptr<TObject>> Copies; // parallel to Avant
    std::vector<TObject*> Corbeille;
    std::vector<TObject*>* CorbeilleAvant = nullptr;

    TListeNotee(TListObjet* liste, TCopie copie, const std::vector<TObject*>& objets)
        : Liste(liste), AvecCorbeille(dynamic_cast<TListCustomA1A2*>(liste)), Copie(copie), Avant(objets)
    {
        Copies.resize(Avant.size());
        for (size_t i = 0; i < Avant.size(); ++i)
            if (Avant[i]) Copies[i].reset(Copier(Avant[i], Copie));
    }

    void OuvrirCorbeille()
    {
        if (!AvecCorbeille) return;
        CorbeilleAvant = AvecCorbeille->Corbeille;
        AvecCorbeille->Corbeille = &Corbeille;
    }
    void FermerCorbeille()
    {
        if (AvecCorbeille) AvecCorbeille->Corbeille = CorbeilleAvant;
    }
    void Liberer(TObject* o)
    {
        if (AvecCorbeille) AvecCorbeille->LibererObjet(o);
        else delete o;
    }

    void Valider()
    {
        FermerCorbeille();
        std::vector<TObject*> liberes;
        liberes.swap(Corbeille);
        for (TObject* o : liberes) Liberer(o);
    }

    void Restaurer()
    {
        FermerCorbeille();
        const std::unordered_set<TObject*> anciens(Avant.begin(), Avant.end());
        std::unordered_set<TObject*> liberes;
        // What the command made, whether still in the list or already
        // dropped by a later step of it.
        auto oublier = [&](TObject* o) {
            if (o && !anciens.count(o) && liberes.insert(o).second) Liberer(o);
        };
        if (Liste)
            for (TObject* o : std::vector<TObject*>(Liste->Elements())) oublier(o);
        for (TObject* o : Corbeille) oublier(o);
        Corbeille.clear();
        for (size_t i = 0; i < Avant.size(); ++i)
            if (Avant[i] && Copies[i]) Remettre(Avant[i], Copies[i].get(), Copie);
        if (Liste) RemplacerElements(*Liste, Avant);
    }
};

TRepriseTypon::TRepriseTypon(TTypon& Typon, uint32_t Parties) : m_typon(Typon)
{
    TTypon& t = Typon;
    auto noter = [&](TListObjet* liste, TCopie copie) {
        m_listes.push_back(std::make_unique<TListeNotee>(liste, copie, liste->Elements()));
    };
    if (Parties & (ptSegments | ptSegmentsChanges))
        noter(&t.LSeg, Parties & ptSegmentsChanges ? TCopie::Entiere : TCopie::Aucune);
    if (Parties & (ptComposants | ptComposantsChanges | ptComposantsEntiers))
        noter(&t.LCom, Parties & ptComposantsEntiers    ? TCopie::ComposantEntier
                       : Parties & ptComposantsChanges ? TCopie::Composant
                                                       : TCopie::Aucune);
    if (Parties & ptGuides) noter(&t.LGui, TCopie::Entiere);
    if (Parties & ptBordures) noter(&t.LBor, TCopie::Entiere);
    if (Parties & ptTextes) {
        noter(&t.LTexte, TCopie::Entiere);
        noter(&t.LLogo, TCopie::Entiere);
    }
    if (Parties & ptOrigine) m_origine = t.Div->Origine;
    if (Parties & ptPlans) {
        noter(&t.LPlanM, TCopie::Plan);
        if (t.PlanMasse)
            m_listes.push_back(std::make_unique<TListeNotee>(nullptr, TCopie::Plan, std::vector<TObject*>{t.PlanMasse}));
    }
    // Only once every copy is made: a copy that fails leaves the lists as
    // they were and the command is not run.
    for (auto& l : m_listes) l->OuvrirCorbeille();
}

TRepriseTypon::~TRepriseTypon()
{
    if (!m_fini) Restaurer();
}

void TRepriseTypon::Valider()
{
    if (m_fini) return;
    m_fini = true;
    for (auto& l : m_listes) l->Valider();
}

void TRepriseTypon::Restaurer() noexcept
{
    if (m_fini) return;
    m_fini = true;
    // Putting back allocates nothing but the look-up sets; should even they
    // fail, the lists keep what they hold rather than the program ending.
    try {
        for (auto& l : m_listes) l->Restaurer();
        if (m_origine) m_typon.Div->Origine = *m_origine;
    } catch (...) {
    }
}

void TRepriseTypon::LibererComposant(TObject* Composant) { Liberer(m_typon.LCom, Composant); }

void TRepriseTypon::Liberer(const TListObjet& Liste, TObject* Objet)
{
    for (auto& l : m_listes)
        if (l->Liste == &Liste) {
            l->Corbeille.push_back(Objet);
            return;
        }
    delete Objet;
}

int32_t CalculerEnEntier(TRepriseTypon& Reprise, TPlanMasse& Plan, TTypon& Typon)
{
    int32_t erreur = 0;
    try {
        erreur = Typon.CalculerPlan(Plan);
    } catch (...) {
        Reprise.Restaurer();
        throw;
    }
    Reprise.Valider();
    return erreur;
}
