/*
 * Puts a board into words in two ways: as a tree with one branch per kind of object, and as a flat
 * component list in columns. The tree grows from a single root: a heading, the board's properties,
 * the main ground plane, then components, segments, borders, texts, pictures, connections and the
 * other planes. The objects describe themselves; this code adds the numbering, the nesting and, on
 * request, the addresses. The date and the progress callback come in as arguments, and the board
 * is taken as const throughout.
 */
#include "layout/editor/ListeObjetsPV.h"

#include "foundation/NomsFichiers.h"
#include "foundation/Texte.h"
#include "foundation/Version.h"
#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/DetailComposant.h"
#include "layout/model/Guide.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "platform/HachageCle.h"

namespace {

// Takes 64 bits so that both the int32_t counts of the lists and the size of a vector pass without
// narrowing.
std::string N(int64_t n)
{
    return std::to_string(n);
}

// Shared by the main plane and the planes of the list, whose headings for the segments are worded
// differently, hence titreSegments. Both piece lists are dereferenced, so the plane must own them,
// even if they are empty.
void PiecesPlan(TNoeudArbre& n, const TPlanMasse& p, const char* titreSegments)
{
    SousListeArbre<TPM_Segment>(n, titreSegments, iaSegment, *p.ListeSegment, [](const TPM_Segment& s, int i) {
        return "Segment virtuel " + N(i) + ": " + s.TexteInfo();
    });
    SousListeArbre<TPM_Pastille>(n, " pastilles virtuelles:", iaPastille, *p.ListePastille,
                                 [](const TPM_Pastille& s, int i) {
                                     return "Pastille virtuelle " + N(i) + ": " + s.TexteInfo();
                                 });
}

} // namespace

int32_t NombreEtapesArbre(const TTypon& t)
{
    return t.LCom.Count() + t.LSeg.Count() + t.LPlanM.Count() + t.LBor.Count() + t.LTexte.Count() + t.LGui.Count();
}

TNoeudArbre ArbreTypon(const TTypon& t, bool pointeurs, const std::string& date, const std::function<void()>& avancer)
{
    // Calling an empty std::function throws, and empty is the default for avancer, so the test is
    // needed.
    auto pas = [&] {
        if (avancer)
            avancer();
    };
    // With pointeurs the line becomes "address ---> Segment 0: ...", otherwise the text passes
    // unchanged.
    auto ptr = [pointeurs](const void* o, std::string texte) {
        return pointeurs ? TextePtr(o) + " ---> " + texte : texte;
    };
    TNoeudArbre racine;

    // Each branch is filled completely before its parent receives another child, so a reference
    // returned by Ajouter is not used after a sibling has been added. Keep to this when adding
    // branches.
    TNoeudArbre& fichier = racine.Ajouter("Fichier", iaCircuit);
    fichier.Ajouter("PLAVIREX");
    fichier.Ajouter("Liste des composants");
    fichier.Ajouter(EffacerExtension(t.NomFichier) + ".txt");
    fichier.Ajouter(date);

    TNoeudArbre& typon = racine.Ajouter("TYPON", iaCircuit);
    typon.Ajouter("Titre: " + t.Div->Feuille->Titre.Text);
    typon.Ajouter("Nom du fichier: " + ExtractFileName(t.NomFichier));
    typon.Ajouter("Répertoire du fichier: " + ExtractFilePath(t.NomFichier));
    typon.Ajouter("Origine: " + TextePoint(t.Div->Origine));
    typon.Ajouter("Circuit créé avec la version: " + std::string(" ") + TexteVersionInfo(t.Div->Version));
    // Ajouter returns the new node, so the chained call hangs the sheet's description under
    // "Feuille: " instead of beside it.
    typon.Ajouter("Feuille: ").Ajouter(t.Div->Feuille->TexteInfo());
    typon.Ajouter("Image arrière plan: ").Ajouter(t.Div->BmpFond->TexteInfo(t.NomFichier));

    TNoeudArbre& principal = racine.Ajouter("Plan de masse principal", iaPlan);
    principal.Ajouter(t.PlanMasse->TexteInfo());
    principal.Ajouter(t.PlanMasse->Zone->TexteInfo());
    PiecesPlan(principal, *t.PlanMasse, " segments virtuel:");

    // The heading gives the count while the numbering starts at 0: with three components,
    // "COMPOSANT: 3" is followed by n° 0 to n° 2. The other branches follow the same pattern.
    TNoeudArbre& composants = racine.Ajouter("COMPOSANT: " + N(t.LCom.Count()), iaComposants);
    for (int i = 0; i < t.LCom.Count(); ++i) {
        const TComposant& c = *t.LCom.GetComposant(i);
        TNoeudArbre& n = composants.Ajouter("Composant n° " + N(i) + ": " + c.TexteInfo(), iaComposants);
        // The component's own line does not go through ptr; pointeurs is handed on for the details
        // placed under it.
        DetailComposant(n, c, pointeurs, {iaPastille, iaContour, iaContour});
        pas();
    }

    TNoeudArbre& segments = racine.Ajouter("SEGMENT: " + N(t.LSeg.Count()), iaSegment);
    for (int i = 0; i < t.LSeg.Count(); ++i) {
        const TSegment* s = t.LSeg.GetSegment(i);
        segments.Ajouter(ptr(s, "Segment " + N(i) + ": " + s->TexteInfo()));
        pas();
    }
    TNoeudArbre& bordures = racine.Ajouter("BORDURE: " + N(t.LBor.Count()), iaBordure);
    for (int i = 0; i < t.LBor.Count(); ++i) {
        const TBordure* b = t.LBor.Bordure(i);
        bordures.Ajouter(ptr(b, "Bordure " + N(i) + ": " + b->TexteInfo()));
        pas();
    }
    TNoeudArbre& textes = racine.Ajouter("TEXTE: " + N(t.LTexte.Count()), iaTexte);
    for (int i = 0; i < t.LTexte.Count(); ++i) {
        const TTexteT* x = t.LTexte.Objet<TTexteT>(i);
        textes.Ajouter(ptr(x, "Texte " + N(i) + ": " + x->TexteInfo()));
        pas();
    }
    TNoeudArbre& images = racine.Ajouter("IMAGE: " + N(t.LLogo.Count()), iaImage);
    for (int i = 0; i < t.LLogo.Count(); ++i) {
        const TLogoPV* l = t.LLogo.Objet<TLogoPV>(i);
        images.Ajouter(ptr(l, "Image " + N(i) + ": " + l->TexteInfo()));
        pas();
    }
    TNoeudArbre& guides = racine.Ajouter("CONNEXION: " + N(t.LGui.Count()), iaConnexion);
    // The name of each ID, as the first component bearing it gives it, found
    // once: each connection's ends looked up in every component cost minutes
    // on a large board.
    platform::TTableCle<int32_t, std::string> noms;
    // Walked from the last component to the first, so the last write for an ID is that of the
    // lowest index. If components 2 and 5 share an ID, the name of 5 is stored first and then
    // replaced by that of 2.
    for (int i = t.LCom.Count() - 1; i >= 0; --i)
        if (const TComposant* c = t.LCom.GetComposant(i)) noms[c->Divers.ID] = c->Champ(1).Text;
    // An end whose ID belongs to no component is shown as " ?". Using find instead of the []
    // operator keeps the lookup from adding empty names to the table.
    auto nom = [&noms](int32_t id) {
        const auto it = noms.find(id);
        return it == noms.end() ? std::string(" ?") : it->second;
    };
    for (int i = 0; i < t.LGui.Count(); ++i) {
        const TGuide* g = t.LGui.GetGuide(i);
        guides.Ajouter(ptr(g, "Connexion " + N(i) + ": " + g->TexteInfoNom(nom(g->ID1), nom(g->ID2))));
        pas();
    }
    TNoeudArbre& plans = racine.Ajouter("PLAN de MASSE: " + N(t.LPlanM.Count()), iaPlan);
    for (int i = 0; i < t.LPlanM.Count(); ++i) {
        const TPlanMasse* p = t.LPlanM.GetPlan(i);
        TNoeudArbre& n = plans.Ajouter(ptr(p, "Plan de masse " + N(i) + " " + "(" + TexteSetFace(p->Face) + " " +
                                                  TexteTypePlan(p->Type) + ")"),
                                       iaPlan);
        n.Ajouter(ptr(p->Zone, "Forme: " + p->Zone->TexteInfo()));
        n.Ajouter(p->TexteInfo());
        // The pieces go under the plane's own node n, after its outline and its description, as
        // they do for the main plane.
        PiecesPlan(n, *p, " segments virtuels:");
        pas();
    }
    return racine;
}

std::vector<std::string> ListeComposantsTexte(const TTypon& t, const std::string& chemin, bool sansPastilles,
                                              bool avecFichier, const std::string& date)
{
    // The lines are built before the heading, because the heading states how many components were
    // kept, not how many the board has.
    std::vector<std::string> corps;
    for (int i = 0; i < t.LCom.Count(); ++i) {
        const TComposant& c = *t.LCom.GetComposant(i);
        // Exactly one pad is the test: a component without pads stays in the list.
        if (sansPastilles && c.LPa.Count() == 1)
            continue;
        // The number is the count of lines already kept, so it has no gaps and can differ from the
        // index in the board: if component 1 is left out, component 2 is listed as number 1. The
        // widths asked for are 5, 15 and 20, then 20 more for field 4.
        std::string l = StringL(N(int64_t(corps.size())), 5) + StringL(c.Champ(1).Text, 15) + StringL(c.Champ(2).Text, 20);
        if (avecFichier)
            l += StringL(c.Champ(4).Text, 20);
        corps.push_back(std::move(l));
    }
    // Eight heading lines, the last two blank, so the first component is at index 8 of the result.
    std::vector<std::string> r = {"PLAVIREX",
                                  "Liste des composants",
                                  chemin,
                                  "Nombre de composant: " + N(int64_t(corps.size())),
                                  date,
                                  "Titre du typon: " + t.Div->Feuille->Titre.Text,
                                  "",
                                  ""};
    r.insert(r.end(), corps.begin(), corps.end());
    return r;
}
