// The symbol block (the body of a ".kmg" file and of every symbol placed in a
// schematic) and the symbol file.
#include <type_traits>
#include <vector>

#include "foundation/NomsFichiers.h"
#include "foundation/ReprendreListes.h"
#include "foundation/SectionTexte.h"
#include "layout/model/ListeComposant.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"
#include "primitives/BornesDessin.h"
#include "primitives/Champs.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/CaracteresTextes.h"
#include "schematic/model/EcritureLigne.h"
#include "schematic/model/LectureSection.h"
#include "schematic/model/Symbole.h"

using platform::IntToStr;

namespace {

// The headings stand in the order Ecrire emits them. LireFichier passes them, through
// FormatSymbole, both to the loader and to the check for a complete file, so a section added to
// Ecrire and Lire has to be added here too.
const std::string_view SectionsSymbole[] = {"#Autre", "#Contour", "#Arc",       "#ZoneDessin", "#Broche",       "#MDessin",
                                            "#Porte", "#Hestrun", "#RefCroise", "#Contacts",   "#RefConstructeur"};
const TFormatDocument FormatSymbole{"un symbole Kolmerig", TitreSymbole, SectionsSymbole, {}};

// Writes one field line with the text in column 0, the position in 1 and 2, visibility in 3,
// alignment in 4 and the font in 5 to 9. Lire fetches these values by column number, so the order
// is part of the file format.
void LigneChamp(TEcritureDocument& e, const TChamp& c)
{
    e.Champ(c.Text).Point(c.Pos).Booleen(c.Visible).Entier(c.Align);
    EcrirePolice(e, c.Police);
    e.Entier(0).FinLigne();
}

// The drawing sections of one record a line and the list each fills, in the
// block's order: one table for the writer and the reader.
template <class S, class F>
void PourSectionsListesSymbole(S& symbole, F f)
{
    // Each call passes its item type as an empty tag, so a generic lambda can learn the type
    // without an object being built. The symbol is a template parameter because Ecrire passes a
    // const one and Lire one it can fill.
    f(std::type_identity<TContour>{}, "#Contour", symbole.LCo);
    f(std::type_identity<TArc>{}, "#Arc", symbole.LAr);
    f(std::type_identity<TZoneDessin>{}, "#ZoneDessin", symbole.LZo);
    f(std::type_identity<TBroche>{}, "#Broche", symbole.LBr);
    f(std::type_identity<TMiniDessin>{}, "#MDessin", symbole.LMd);
    f(std::type_identity<TPorte>{}, "#Porte", symbole.LPo);
}

} // namespace

std::string TexteNombreBrocheMax() { return TexteNombreMax("broches", NombreBrocheMax); }

// The pins are tested first, then the drawing, then the characters, and the first message found is
// returned. With 99,990 pins, `broches` = 10 reaches 100,000 and passes, while 11 is refused.
std::string TSymbole::DepassementBorne(int64_t broches, int64_t caracteres) const
{
    if (LBr.Count() + broches > NombreBrocheMax) return TexteNombreBrocheMax();
    int64_t sommets = 0;
    if (std::string depasse = DepassementDessin(LCo, LAr, LZo, sommets); !depasse.empty()) return depasse;
    return DepassementCaracteres(NombreCaracteresTextes() + caracteres);
}

// Counts the same texts that Lire adds to its running total. The two must stay in step, or a
// symbol accepted for writing could be refused when read back.
int64_t TSymbole::NombreCaracteresTextes() const
{
    int64_t n = NombreCaracteres(RefCroise.Tableau.NO) + NombreCaracteres(RefCroise.Tableau.NC);
    for (size_t i = 1; i < Champ.size(); ++i) n += NombreCaracteres(Champ[i].Text);
    return n + CaracteresTextes(LBr) + CaracteresTextes(LMd);
}

void TSymbole::Ecrire(TEcritureDocument& e) const
{
    e.Section("#Autre");
    e.Point(Origine).FinLigne();
    const TDivers& d = Divers;
    // These values fill columns 0 to 11 of the settings line. Lire reads each by its number, so a
    // value inserted among them would shift all those after it.
    e.Entier(d.Prix).Champ(d.Path).Champ(d.Name).Champ(d.Commentaire).Champ(d.Designator);
    e.Booleen(d.AfficherNumeroBroche).Booleen(d.AfficherNomBroche).Booleen(d.AfficherAlim);
    e.Entiers({Folio, d.PorteActive, d.Taille, d.Special}).FinLigne();
    // With the origin and the settings, these eight lines make the ten that Lire requires of
    // "#Autre".
    for (int i = 1; i <= 8; ++i) LigneChamp(e, Champ[static_cast<size_t>(i)]);

    PourSectionsListesSymbole(*this, [&e]<class T>(std::type_identity<T>, std::string_view cle, const TListObjet& l) {
        EcrireListe<T>(e, cle, l);
    });
    // The section is left out when there is neither a model text nor a parameter. Otherwise the
    // model text line comes first even when it is empty, because Lire takes the first line as the
    // text and the following ones as parameters.
    if (LHe.Count() > 0 || !ChaineHestrun.empty()) {
        e.Section("#Hestrun");
        e.Champ(ChaineHestrun).FinLigne();
        for (int i = 0; i < LHe.Count(); ++i) e.Enregistrement(*Hestrun(i));
    }

    e.Section("#RefCroise");
    const TParamRefCroise& r = RefCroise;
    const TTabSymbole& t = r.Tableau;
    // The columns run on across several statements: identifiers in 0 to 4, position in 5 and 6, NC
    // and NO in 7 and 8, two numbers in 9 and 10, font in 11 to 15, line style in 16 to 21, and
    // the display and contact settings in 22 to 26.
    e.Entiers({r.ID, r.Nature, r.Maitre.ID, r.Maitre.Index, r.Maitre.Folio}).Point(t.Pos).Champ(t.NC).Champ(t.NO);
    e.Entiers({t.AffP, t.nbX});
    EcrirePolice(e, t.Police);
    EcrireTraitStyle(e, t.Trait);
    e.Entiers({r.Affichage, r.TypNoNc, r.TypCta}).Booleen(r.Contact.Afficher).Booleen(r.Contact.Plusieur);
    e.Entier(0).FinLigne();
    for (int i = 0; i < LRe.Count(); ++i) e.Enregistrement(*Ref(i));

    e.Section("#Contacts");
    for (int i = 0; i < LCt.Count(); ++i) e.Enregistrement(*LCt.Objet<TContact>(i));

    e.Section("#RefConstructeur");
    e.Champ(RefConstr.Nom).Champ(RefConstr.Ref1).Champ(RefConstr.Ref2).Champ(RefConstr.Futur).Entier(0).FinLigne();
    e.Section(SectionFin);
}

// Goes through the other overload, so the block format is defined in one place.
void TSymbole::Ecrire(platform::TStringList& lignes) const
{
    EcrireEnLignes(lignes, [this](TEcritureDocument& e) { Ecrire(e); });
}

// Fills the symbol as it goes: when a line raises an error, what was read before it stays in the
// lists and fields. A caller that must keep its symbol intact reads into a temporary one, as
// LireFichier does.
void TSymbole::Lire(const TVueLignes& lignes, const TLieuLigne& lieu, std::string* reparation,
                    TCompteCaracteres* compte)
{
    // A symbol read alone counts its own texts.
    TCompteCaracteres propre;
    // Within a schematic the caller's total is used, so the bound applies to all its symbols
    // together and not to each one.
    TCompteCaracteres& textes = compte ? *compte : propre;
    int ligneDivers = -1;
    PourLignesSection(lignes, "#Autre", lieu, [&](std::string_view l, int k) {
        // The Champ... readers below take only a column number: they work on the line last split
        // by SeparerData, which therefore has to come first.
        SeparerData(l);
        if (k == 0) {
            Origine = ChampPoint(0);
        } else if (k == 1) {
            // The heading is followed by the origin, then by the settings, hence + 2: a heading at
            // index 0 puts the settings at index 2. The position is kept for the repair message at
            // the end.
            ligneDivers = lignes.ChercherEntete("#Autre") + 2;
            TDivers& d = Divers;
            d.Prix = ChampEntier(0);
            d.Path = ChampTexte(1);
            d.Name = ChampTexte(2);
            d.Commentaire = ChampTexte(3);
            d.Designator = ChampTexte(4);
            d.AfficherNumeroBroche = ChampBooleen(5);
            d.AfficherNomBroche = ChampBooleen(6);
            d.AfficherAlim = ChampBooleen(7);
            Folio = ChampEntier(8);
            d.PorteActive = ChampOctet(9);
            d.Taille = ChampOctet(10);
            d.Special = ChampOctet(11);
        } else if (k <= 9) {
            TChamp& c = Champ[static_cast<size_t>(k - 1)];
            c.Text = ChampTexte(0);
            c.Pos = ChampPoint(1);
            c.Visible = ChampBooleen(3);
            c.Align = ChampEntier(4);
            c.Police = ChampPolice(5);
            textes.Ajouter(NombreCaracteres(c.Text));
        }
    });
    // The sections the writer always fills, checked once their lines are
    // read so that a bad line is named first: the origin, the settings and
    // the eight fields; the cross-reference settings; the maker's reference.
    ExigerLignesSection(lignes, "#Autre", 10, lieu);
    PourSectionsListesSymbole(*this, [&]<class T>(std::type_identity<T>, std::string_view cle, TListObjet& l) {
        if constexpr (std::is_same_v<T, TBroche>) {
            PourLignesSection(lignes, cle, lieu, [&l, &textes](std::string_view ligne, int) {
                // Tested before the pin is built: with 100,000 pins in the list, the next line is
                // refused without allocating anything.
                if (l.Count() >= NombreBrocheMax) throw platform::ERangeError(TexteNombreBrocheMax());
                auto* b = new TBroche(ligne);
                // The pin enters the list before its texts are counted, so that it already has a
                // holder if the count raises an error.
                l.Add(b);
                textes.Ajouter(*b);
            });
        } else if constexpr (std::is_same_v<T, TContour> || std::is_same_v<T, TArc> || std::is_same_v<T, TZoneDessin>) {
            // The drawing is refused at its first line beyond the bound.
            const char* quoi = std::is_same_v<T, TContour> ? "contours"
                               : std::is_same_v<T, TArc> ? "cercles et arcs"
                                                         : "zones de dessin";
            // A symbol holds no more vertices than a whole board.
            int64_t sommets = 0;
            PourLignesSection(lignes, cle, lieu, [&l, &sommets, quoi](std::string_view ligne, int) {
                if (l.Count() >= NombreDessinsMax) throw platform::ERangeError(TexteNombreMax(quoi, NombreDessinsMax));
                auto* objet = new T(ligne);
                l.Add(objet);
                // Only zones add to the vertex total, which runs over the whole section: zones of
                // 10 and 20 vertices are tested at 10, then at 30.
                if constexpr (std::is_same_v<T, TZoneDessin>)
                    if ((sommets += objet->Count()) > NombreSommetsTyponMax)
                        throw platform::ERangeError(TexteNombreSommetsTyponMax());
            });
        } else if constexpr (std::is_same_v<T, TMiniDessin>) {
            PourLignesSection(lignes, cle, lieu, [&l, &textes](std::string_view ligne, int) {
                auto* m = new TMiniDessin(ligne);
                l.Add(m);
                textes.Ajouter(*m);
            });
        } else {
            // Only the gates arrive here, since the other five types have their own branch above.
            LireListe<T>(lignes, cle, l, lieu);
        }
    });
    PourLignesSection(lignes, "#Hestrun", lieu, [&](std::string_view l, int k) {
        if (k == 0) {
            SeparerData(l);
            ChaineHestrun = ChampTexte(0);
        } else {
            LHe.Add(new THestrun(l));
        }
    });
    PourLignesSection(lignes, "#RefCroise", lieu, [&](std::string_view l, int k) {
        // The first line holds the symbol's own settings; each later one is a linked symbol.
        if (k > 0) {
            LRe.Add(new TRefCroise(l));
            return;
        }
        SeparerData(l);
        TParamRefCroise& r = RefCroise;
        TTabSymbole& t = r.Tableau;
        r.ID = ChampEntier(0);
        r.Nature = ChampOctet(1);
        r.Maitre.ID = ChampEntier(2);
        r.Maitre.Index = ChampEntier(3);
        r.Maitre.Folio = ChampEntier(4);
        t.Pos = ChampPoint(5);
        t.NC = ChampTexte(7);
        t.NO = ChampTexte(8);
        textes.Ajouter(NombreCaracteres(t.NC) + NombreCaracteres(t.NO));
        t.AffP = ChampOctet(9);
        t.nbX = ChampEntier(10);
        t.Police = ChampPolice(11);
        // The font read at column 11 takes five columns, so the line style starts at 16. It takes
        // six, which puts the next value at 22.
        t.Trait = ChampTraitStyle(16);
        r.Affichage = ChampOctet(22);
        r.TypNoNc = ChampOctet(23);
        r.TypCta = ChampEntier(24);
        // Older writers stopped after the contact type.
        if (NombreChamps() > 26) {
            // Column 26 exists only from 27 fields on. A shorter line leaves both flags at the
            // values they had before the read.
            r.Contact.Afficher = ChampBooleen(25);
            r.Contact.Plusieur = ChampBooleen(26);
        }
    });
    ExigerLignesSection(lignes, "#RefCroise", 1, lieu);
    LireListe<TContact>(lignes, "#Contacts", LCt, lieu);
    PourLignesSection(lignes, "#RefConstructeur", lieu, [&](std::string_view l, int k) {
        if (k != 0) return;
        SeparerData(l);
        RefConstr.Nom = ChampTexte(0);
        RefConstr.Ref1 = ChampTexte(1);
        RefConstr.Ref2 = ChampTexte(2);
        RefConstr.Futur.clear();
    });
    ExigerLignesSection(lignes, "#RefConstructeur", 1, lieu);

    // An active gate beyond the gate table would make every later gate change
    // renumber from nothing: the symbol falls back on its first gate, as the
    // symbol editor's gate table does, and the rest of it still reads.
    if (HasPorte() && Divers.PorteActive >= LPo.Count()) {
        // The message has to be built before the reset below, since it quotes the refused gate,
        // counted from 1. With 4 gates and a stored value of 4, it reports gate 5 and the symbol
        // goes to gate A. The line's position is added only when the caller gave a way to name it.
        if (reparation) {
            *reparation = (lieu && ligneDivers >= 0 ? lieu(ligneDivers) : std::string()) + "Symbole "
                          + platform::CiterChamp(Champ[1].Text) + ": porte active " + IntToStr(int64_t(Divers.PorteActive) + 1)
                          + " hors limites (le symbole a " + IntToStr(LPo.Count())
                          + " portes), la porte A est retenue";
        }
        Divers.PorteActive = 0;
    }
}

void TSymbole::EcrireFichier(const std::string& chemin, const TVersion& version,
                             const platform::TProtectionFichier& retenue) const
{
    // Written, the file would be refused when opened: the one on disk is kept.
    if (std::string depasse = DepassementBorne(); !depasse.empty()) throw platform::ERangeError(depasse);
    // The document is composed in full first; the path is used only by Enregistrer, so an error
    // raised during composition comes before the file is touched.
    TEcritureDocument e;
    EcrireEnTeteDocument(e, TitreSymbole, version);
    Ecrire(e);
    e.Enregistrer(chemin, {}, retenue);
}

void TSymbole::LireFichier(const std::string& chemin)
{
    LireSansDebordement(chemin, [&] {
        TDocumentCharge doc;
        ChargerDocument(chemin, FormatSymbole, doc);

        // Read apart, so that a bad line leaves this symbol as it was.
        TSymbole lu;
        // Starting from the present settings lets a value that the file may omit, such as the two
        // contact flags of a short line, keep its current state instead of a new symbol's default.
        lu.AssignAutre(*this);
        lu.Folio = Folio;
        lu.Lire(doc.Lignes, [&doc](int indice) { return doc.Lieu(indice); });
        // Comes after Lire because it replaces the folder and name stored in the settings line: a
        // file that was renamed or moved takes the name and folder it has now.
        lu.AffecterPathName(chemin);
        // Reached only once the whole file has been read without error. Each list of the class
        // needs its pair here, otherwise the items read into it would be lost with `lu`.
        ReprendreListes({{&LCo, &lu.LCo}, {&LAr, &lu.LAr}, {&LZo, &lu.LZo}, {&LBr, &lu.LBr}, {&LMd, &lu.LMd},
                         {&LPo, &lu.LPo}, {&LHe, &lu.LHe}, {&LRe, &lu.LRe}, {&LCt, &lu.LCt}},
                        [&] {
                            AssignAutre(lu);
                            // AssignAutre does not copy the sheet, so it is carried over
                            // separately.
                            Folio = lu.Folio;
                        });
        Incomplet = !DocumentComplet(doc.Lignes, FormatSymbole);
    });
}

// For "C:\lib\cms\led.kmg" the folder part is "C:\lib\cms\"; without its last separator, its file
// name part is "cms", and the name becomes "led". A bare file name gives an empty folder, which
// the test keeps away from pop_back.
void TSymbole::AffecterPathName(const std::string& chemin)
{
    std::string dossier = ExtractFilePath(chemin);
    if (!dossier.empty()) dossier.pop_back();
    Divers.Path = ExtractFileName(dossier);
    Divers.Name = EffacerExtension(ExtractFileName(chemin));
}
