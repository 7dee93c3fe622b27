// The ".pv5" layout file: writing and reading.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/MessageSink.h"
#include "foundation/SectionTexte.h"
#include "layout/model/LigneChamps.h"
#include "layout/model/LogoPV.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/Champs.h"

using platform::IntToStr;

namespace {

const char* const SectionZoduv = "#Zoduv";
const char* const SectionFeuille = "#Feuille";
const char* const SectionBMPFond = "#BMPFond";
const char* const SectionNombreComposant = "#NombreComposant";
const char* const PrefixeComposant = "#Composant\u00B7";
const char* const SectionPlanPrincipal = "#PlanMassePrincipal";
const char* const SectionSegment = "#Segment";
const char* const SectionGuide = "#Guide";
const char* const SectionBordure = "#Bordure";
const char* const SectionTexte = "#Texte";
const char* const SectionLogo = "#Logo";
const char* const SectionNombrePMasse = "#NombrePMasse";
const char* const PrefixePlan = "#PlanMasse\u00B7";

const std::string_view SectionsTypon[] = {SectionZoduv,    SectionFeuille, SectionBMPFond, SectionNombreComposant,
                                          SectionPlanPrincipal, SectionSegment, SectionGuide, SectionBordure,
                                          SectionTexte,    SectionLogo,    SectionNombrePMasse};
const std::string_view BlocsTypon[] = {PrefixeComposant, SectionPlanPrincipal, PrefixePlan};
const TFormatDocument FormatTypon{"un document Plavirex", SectionsTypon, BlocsTypon};

// A numbered block present in the file: its number k, the line of its
// header ("\u00A4" + prefix + k + "\u00A4"), and the first header of its name
// (what ChercherEntete finds for it, where the block is read from).
struct TBlocNumerote {
    int32_t k;
    int entete;
    int premier;
    friend bool operator<(const TBlocNumerote& a, const TBlocNumerote& b) { return a.k < b.k; }
};

// The canonical decimal k of prefix + k in [0, n), or -1.
int32_t NumeroBloc(std::string_view nom, std::string_view prefixe, int32_t n)
{
    if (!nom.starts_with(prefixe)) return -1;
    const std::string_view num = nom.substr(prefixe.size());
    int32_t k = 0;
    if (!platform::TryStrToInt(num, k) || k < 0 || k >= n || IntToStr(k) != num) return -1;
    return k;
}

// The blocks named prefix + k (k in decimal, 0 <= k < n) present in the
// file, in increasing k: what looking every name up for k = 0 .. n - 1
// finds, without n look-ups when n is huge.
std::vector<TBlocNumerote> BlocsNumerotes(const TVueLignes& f, const std::string& prefixe, int32_t n)
{
    std::vector<TBlocNumerote> blocs;
    if (n <= 0) return blocs;
    const auto& entetes = f.Entetes();
    // The first header of each number: by number when there are no more
    // numbers than headers, else in a map (a file may claim any count).
    const bool dense = size_t(n) <= entetes.size();
    std::vector<int> premiersDense(dense ? size_t(n) : 0, -1);
    std::unordered_map<int32_t, int> premiers;
    for (const int32_t i : entetes) {
        const std::string_view l = f[i];
        const int32_t k = NumeroBloc(LireSectionVue(l), prefixe, n);
        if (k < 0) continue;
        int premier = i;
        if (dense) {
            if (premiersDense[size_t(k)] < 0) premiersDense[size_t(k)] = i;
            premier = premiersDense[size_t(k)];
        } else {
            premier = premiers.try_emplace(k, i).first->second;
        }
        // Only a header written as writers write it holds a block; the first
        // header of its name is this one or stands above it.
        if (l.ends_with(MarqueSection)) blocs.push_back({k, i, premier});
    }
    // The first of each number.
    std::stable_sort(blocs.begin(), blocs.end());
    blocs.erase(std::unique(blocs.begin(), blocs.end(), [](const auto& a, const auto& b) { return a.k == b.k; }),
                blocs.end());
    return blocs;
}

} // namespace

void TTypon::Ecrire(TEcritureDocument& L, const TVersion& Version) const
{
    EcrireEnTeteDocument(L, TitreFichierTypon, Version);
    L.Section(SectionZoduv);
    L.Enregistrement(*Div);
    L.Section(SectionFeuille);
    L.Enregistrement(*Div->Feuille);
    L.Section(SectionBMPFond);
    L.Enregistrement(*Div->BmpFond);
    if (LCom.Count() > 0) {
        L.Section(SectionNombreComposant);
        L.Entier(LCom.Count()).FinLigne();
        for (int i = 0; i < LCom.Count(); ++i) {
            L.Section(PrefixeComposant + IntToStr(i));
            LCom.GetComposant(i)->Ecrire(L);
        }
    }
    if (!PlanMasse->EstVide()) {
        L.Section(SectionPlanPrincipal);
        PlanMasse->Ecrire(L);
    }
    EcrireSectionListe<TSegment>(L, SectionSegment, LSeg);
    EcrireSectionListe<TGuide>(L, SectionGuide, LGui);
    EcrireSectionListe<TBordure>(L, SectionBordure, LBor);
    EcrireSectionListe<TTexteT>(L, SectionTexte, LTexte);
    EcrireSectionListe<TLogoPV>(L, SectionLogo, LLogo);
    if (LPlanM.Count() > 0) {
        L.Section(SectionNombrePMasse);
        L.Entier(LPlanM.Count()).FinLigne();
        for (int i = 0; i < LPlanM.Count(); ++i) {
            L.Section(PrefixePlan + IntToStr(i));
            LPlanM.GetPlan(i)->Ecrire(L);
        }
    }
    EcrireFinDocument(L);
}

void TTypon::Ecrire(platform::TStringList& L, const TVersion& Version) const
{
    EcrireEnLignes(L, [&](TEcritureDocument& e) { Ecrire(e, Version); });
}

void TTypon::EcrireFichier(const TVersion& Version) const
{
    TEcritureDocument f;
    // Records run to some 40 bytes a line; reserved from the counts, the
    // block is not copied as it grows.
    size_t lignes = 32 + size_t(LSeg.Count() + LGui.Count() + LBor.Count() + LTexte.Count() + LLogo.Count());
    for (int i = 0; i < LCom.Count(); ++i) {
        const TComposant* c = LCom.GetComposant(i);
        lignes += 12 + size_t(c->LCo.Count() + c->LPa.Count() + c->LAr.Count() + c->LZo.Count());
    }
    f.Reserver(lignes * 48);
    Ecrire(f, Version);
    f.Enregistrer(NomFichier);
}

void TTypon::LireSections(const TVueLignes& F, const TLieuLigne& Lieu, bool& PlanLu)
{
    TVueLignes lignes;
    // Runs lire on a line of the file, prefixing an error by where it stands.
    auto aLaLigne = [&](int indice, auto lire) {
        try {
            lire();
        } catch (const std::exception&) {
            RelancerAvecLieu(Lieu(indice));
        }
    };
    // The first line of a section; a section without lines raises the
    // list index error at its header.
    auto premiereLigne = [&](const char* nom, auto lire) {
        if (!GetSection(nom, F, lignes)) return;
        const int entete = F.ChercherEntete(nom);
        aLaLigne(entete + 1, [&] { lire(lignes[0]); });
    };

    if (F.ChercherEntete(SectionVersion) >= 0) {
        aLaLigne(F.ChercherEntete(SectionVersion) + 1, [&] { LireVersionDocument(F, Div->Version); });
    }
    premiereLigne(SectionZoduv, [&](std::string_view l) {
        SeparerData(l);
        const TPoint o{ChampEntier(0), ChampEntier(1)};
        Div->Origine = o;
    });
    premiereLigne(SectionFeuille, [&](std::string_view l) { Div->Feuille->Lire(l); });
    premiereLigne(SectionBMPFond, [&](std::string_view l) { Div->BmpFond->Lire(l); });
    Div->BmpFond->ChargerFichier(false);

    TVueLignes bloc;
    // Reads the block whose header stands at entete with lire(bloc, lieu).
    auto lireBloc = [&](const TBlocNumerote& b, auto lire) {
        BlocALaLigne(b.premier, F, bloc);
        lire(bloc, [&, entete = b.entete](int indice) { return Lieu(entete + 1 + indice); });
    };
    // The count of the numbered blocks.
    auto nombre = [&](const char* nom) {
        int32_t n = 0;
        premiereLigne(nom, [&](std::string_view l) {
            SeparerData(l);
            n = ChampEntier(0);
        });
        return n;
    };

    for (const TBlocNumerote& b : BlocsNumerotes(F, PrefixeComposant, nombre(SectionNombreComposant))) {
        auto* c = new TComposant;
        LCom.Add(c);
        lireBloc(b, [c](const TVueLignes& bloc, const TLieuLigne& lieu) { c->Lire(bloc, lieu); });
    }
    if (const int entete = F.ChercherEntete(SectionPlanPrincipal); entete >= 0) {
        lireBloc({0, entete, entete},
                 [this](const TVueLignes& bloc, const TLieuLigne& lieu) { PlanMasse->Lire(bloc, lieu); });
        PlanLu = true;
    }
    for (const TBlocNumerote& b : BlocsNumerotes(F, PrefixePlan, nombre(SectionNombrePMasse))) {
        auto* p = new TPlanMasse;
        LPlanM.Add(p);
        lireBloc(b, [p](const TVueLignes& bloc, const TLieuLigne& lieu) { p->Lire(bloc, lieu); });
    }

    auto lireObjets = [&](const char* nom, TListObjet& liste, auto creer) {
        const int entete = F.ChercherEntete(nom);
        if (entete >= 0) liste.Reserver(F.FinSection(entete) - entete - 1);
        LireLignesApres(F, entete, Lieu, [&](int, std::string_view l) { liste.Add(creer(l)); });
    };
    lireObjets(SectionSegment, LSeg, [](std::string_view l) { return new TSegment(l); });
    lireObjets(SectionGuide, LGui, [](std::string_view l) { return new TGuide(l); });
    lireObjets(SectionBordure, LBor, [](std::string_view l) { return new TBordure(l); });
    lireObjets(SectionTexte, LTexte, [](std::string_view l) { return new TTexteT(l); });
    lireObjets(SectionLogo, LLogo, [](std::string_view l) { return new TLogoPV(l); });
}

void TTypon::LireFichier()
{
    LireSansDebordement(NomFichier, [&] {
        TDocumentCharge doc;
        ChargerDocument(NomFichier, FormatTypon, doc);
        const TVueLignes& f = doc.Lignes;
        auto lieu = [&doc](int indice) { return doc.Lieu(indice); };

        // Read apart, starting from this document's header, so that nothing of a
        // file that fails half-way reaches this document.
        TTypon lu;
        lu.NomFichier = NomFichier;
        lu.Div->Origine = Div->Origine;
        lu.Div->Origine2 = Div->Origine2;
        lu.Div->Version = Div->Version;
        *lu.Div->Feuille = *Div->Feuille;
        lu.Div->BmpFond->Assign(*Div->BmpFond);
        bool planLu = false;
        // Logos naming one picture file share its pixels, within the document's budget.
        TImagesDocument images;
        lu.LireSections(f, lieu, planLu);
        const bool complet = DocumentComplet(f, FormatTypon);

        const std::pair<TListObjet*, TListObjet*> listes[] = {{&LSeg, &lu.LSeg},     {&LCom, &lu.LCom},
                                                              {&LPlanM, &lu.LPlanM}, {&LTexte, &lu.LTexte},
                                                              {&LLogo, &lu.LLogo},   {&LBor, &lu.LBor},
                                                              {&LGui, &lu.LGui}};
        // Room first, so that handing over what was read cannot fail half-way;
        // an empty list takes the other's storage, which needs none.
        for (const auto& [dest, source] : listes)
            if (dest->Count() > 0) dest->Reserver(source->Count());
        std::swap(Div, lu.Div);
        if (planLu) std::swap(PlanMasse, lu.PlanMasse);
        for (const auto& [dest, source] : listes) dest->Reprendre(*source);
        Incomplet = !complet;
    });
}

std::unique_ptr<TTypon> TTypon::Ouvrir(const std::string& NomFichier) { return Ouvrir(MessageSink(), NomFichier); }

std::unique_ptr<TTypon> TTypon::Ouvrir(TMessageSink& Sink, const std::string& NomFichier)
{
    if (AncienFormat(Sink, NomFichier)) return nullptr;
    auto typon = LireSansDebordement(NomFichier, [&] {
        auto t = std::make_unique<TTypon>();
        t->NomFichier = NomFichier;
        t->LireFichier();
        return t;
    });
    if (typon->Incomplet) Sink.Avertissement(TexteDocumentIncomplet(NomFichier));
    return typon;
}
