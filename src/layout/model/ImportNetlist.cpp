/*
 * Imports a netlist, in Calay or transfer format, into a layout. Importer computes the placement
 * area, then the reader of the format indexes the footprint files, builds the components, places
 * them or merges them with the board's, and makes the guides between their pads. Until
 * AppliquerImport, the new objects stay in lists owned by the importer, so that a failure can drop
 * them with ViderListes and leave the board's components and guides as they were. The order
 * matters: guides copy the IDs and pad positions of the components, so they are made once the
 * component list is final.
 */
#include "layout/model/ImportNetlist.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "foundation/Geometrie.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "layout/model/Bordure.h"
#include "layout/model/LectureNetlist.h"
#include "layout/model/Typon.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"

namespace fs = std::filesystem;
using platform::AjouterVerifie;
using platform::CiterChamp;
using platform::IntToStr;
using platform::MajusculesTexte;

namespace {

constexpr int32_t Pas254 = 254;

TPoint Accroche(TPoint p)
{
    ForcerPointAuPas(p, Pas254);
    return p;
}

TPoint Plus(TPoint p, int32_t dx, int32_t dy) { return {AjouterVerifie(p.X, dx), AjouterVerifie(p.Y, dy)}; }

// An input file: the path as given, or the same path whatever its case.
std::string Trouver(const std::string& chemin)
{
    const std::string t = TrouverFichierSansCasse(chemin);
    return t.empty() ? chemin : t;
}

// The error code form of is_regular_file does not throw: a path that cannot be examined counts as
// absent, like an empty one.
bool Existe(const std::string& chemin)
{
    std::error_code ec;
    return !chemin.empty() && fs::is_regular_file(Trouver(chemin), ec);
}

std::string LigneBilan(int32_t n, const std::string& unite) { return "  -" + IntToStr(n) + " " + unite; }

// A Calay file of no line but blanks: what a failed or interrupted export
// leaves. Even the netlist of an empty schematic has its header lines.
bool SansLigne(const platform::TStringList& Lignes)
{
    return std::all_of(Lignes.Lignes().begin(), Lignes.Lignes().end(),
                       [](const std::string& l) { return SupprimerSeparateurFin(l).empty(); });
}

} // namespace

// Built with FichierDisque, the name as the folder gives it, since Fichier is in capitals and
// would not open where case matters. Folder "lib" and file "r1.cps" give "lib/r1.cps"; an empty
// folder gives the file name alone.
std::string TEmpSurDisk::Chemin() const
{
    return Dossier.empty() || Dossier.back() == '/' ? Dossier + FichierDisque : Dossier + "/" + FichierDisque;
}

// The IDs come beside the pads because the guide stores both. The guide is allocated here and
// belongs to the caller, which puts it in a list. Its net number and faces keep their defaults.
TGuide* CreerGuide(const TPastille& A, int32_t IDA, const TPastille& B, int32_t IDB)
{
    auto* g = new TGuide(A.Pos, B.Pos);
    g->ID1 = IDA;
    g->Num1 = A.Numero;
    g->ID2 = IDB;
    g->Num2 = B.Numero;
    g->StateR = 0;
    g->Visible = true;
    return g;
}

TImportNetlist::~TImportNetlist() { ViderListes(); }

// Frees what the importer still owns, so objects handed to the layout must have left these lists
// first. The look-up tables go with their lists: m_index holds positions in ListeRiroreraz, and
// m_correspondances is filled again only when found empty, so a leftover one would serve the
// previous file's lines.
void TImportNetlist::ViderListes()
{
    ListeCorrespondance.Clear();
    ListeRiroreraz.FreeObjetPointe();
    m_index.clear();
    ListeEmpNet.FreeObjetPointe();
    m_correspondances.clear();
    ListeComposant.FreeObjetPointe();
    ListeGuide.FreeObjetPointe();
    ListeBordure.FreeObjetPointe();
    m_nouveauxID.clear();
}

// Writes to the journal and nothing else: the caller still has to empty the lists and return
// false.
void TImportNetlist::AfficherErreur(const std::string& Message, const std::string& Detail)
{
    IJournal& j = Journal();
    const std::string barre(52, '-');
    for (const std::string& l : {barre, std::string("<<<   ERREUR RENCONTREE !  >>>"), Message})
        j.Texte(l, CouleurJournalRouge, fsBold);
    if (!Detail.empty()) j.Texte(Detail, CouleurJournalRouge, fsBold);
    j.Texte("---> Le traitement est inachevé.", CouleurJournalRouge, fsBold);
    j.Texte(barre, CouleurJournalRouge, fsBold);
    j.AfficherFin();
}

// ---- Start

void TImportNetlist::CalculerOrigine()
{
    // The sheet within its margins, the limit one step further, both snapped to the grid. With a
    // left margin of 1000 the origin is at 2270 before snapping; a page 21000 wide with a right
    // margin of 1000 gives a limit of 20254.
    auto depuisFeuille = [&] {
        const T1Feuille& f = *Zoduv->Div->Feuille;
        Origine = Accroche({AjouterVerifie(f.MargeG, 1270), AjouterVerifie(f.MargeH, 1270)});
        Limite = Accroche({AjouterVerifie(platform::SoustraireVerifie(f.DimPage.X, f.MargeD), Pas254),
                           AjouterVerifie(platform::SoustraireVerifie(f.DimPage.Y, f.MargeB), Pas254)});
    };
    if (Actualiser == 1) {
        Zoduv->CalculerRectPastille(RectPastille);
        if (RectPastille.Xmin > RectPastille.Xmax) {
            // A layout without pads has no rectangle to start from: its sheet gives one.
            depuisFeuille();
        } else {
            // In an update the origin is where ActualiserTypon puts the components new to the
            // board, hence a point taken from the area its pads already cover.
            Origine = Accroche({AjouterVerifie(RectPastille.Xmin, 1270), RectPastille.Ymin});
            Limite = {RectPastille.Xmax, RectPastille.Ymax};
        }
        return;
    }
    depuisFeuille();
    // Mode 1 replaces the sheet's limit by a board of the given size, counted from the shifted
    // origin: a Largeur of 80 puts the limit 8000 to its right. Mode 2 shifts the origin alone and
    // keeps the limit of the sheet.
    if (ModePlacement == 1) {
        Origine = Plus(Origine, 1270, 1270);
        Limite = Plus(Origine, platform::Round(Largeur * 100), platform::Round(Hauteur * 100));
    } else if (ModePlacement == 2) {
        Origine = Plus(Origine, 1270, 1270);
    }
}

// Returns true once the import is in the layout. The readers report their own refusals and return
// false; a platform exception thrown on the way is caught here, and both paths end with the
// journal's timer stopped.
bool TImportNetlist::Importer()
{
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("PLAVIREX", "Importation d'une netlist");
    j.Afficher();
    bool ok = false;
    // Kept because the border step below moves the layout's origin before the bounds are checked:
    // a refusal there must put it back.
    const TPoint origineTypon = Zoduv->Div->Origine;
    try {
        CalculerOrigine();
        ok = Format == 0 ? ImporterCalay() : ImporterTRA();
        if (ok && Actualiser == 0 && PlacerBordure) {
            // Outside mode 1 the border follows the components as placed, 1016 away on each side:
            // components from 5000 to 9000 get a border from 3984 to 10016. In mode 1 it keeps the
            // size asked for.
            if (ModePlacement != 1 && ListeComposant.Count() > 0) {
                TTaille r;
                ListeComposant.CalculerTaille(r);
                Origine = {platform::SoustraireVerifie(r.Xmin, 1016), platform::SoustraireVerifie(r.Ymin, 1016)};
                Limite = {AjouterVerifie(r.Xmax, 1016), AjouterVerifie(r.Ymax, 1016)};
            }
            // Without components there is no extent to draw around, but the fixed size of mode 1
            // needs none.
            if (ModePlacement == 1 || ListeComposant.Count() > 0) {
                CreerRectangleBordure(Origine, Limite, ListeBordure);
                // The layout's origin goes to the corner of the border with the smallest X and the
                // largest Y.
                Zoduv->Div->Origine = {Origine.X, Limite.Y};
            }
        }
    } catch (const platform::Exception& e) {
        // A malformed line, a missing field, a footprint file that cannot be
        // read: the import stops there and nothing reaches the layout.
        AfficherErreur(e.Message());
        ViderListes();
        ok = false;
    }
    // A board past a bound once the import is applied could not be saved:
    // the import is refused with the bound, nothing applied.
    if (ok) {
        // To be asked before AppliquerImport, since AjoutImport compares the lists with the
        // components the board still has.
        if (const std::string refus = Zoduv->DepassementBorne(AjoutImport()); !refus.empty()) {
            AfficherErreur(refus);
            ViderListes();
            Zoduv->Div->Origine = origineTypon;
            ok = false;
        }
    }
    if (ok) AppliquerImport();
    j.StopTime();
    return ok;
}

// ---- Footprints

void TImportNetlist::RecenserRirorerazs()
{
    IJournal& j = Journal();
    j.Titre("Recensement des rirorerazs disponibles");
    platform::TStringList dossiers;
    CreerListeDossiersRiroreraz(dossiers);
    j.Texte(IntToStr(dossiers.Count()) + " dossiers trouvés:");
    int32_t total = 0;
    for (const std::string& d : dossiers.Lignes()) {
        // The files of a folder in name order, "*.cps" whatever its case.
        std::vector<std::string> noms;
        // With the error code, a folder that cannot be opened or read further ends the loop with
        // the files found so far, instead of throwing and stopping the import.
        std::error_code ec;
        for (fs::directory_iterator it(d, ec), fin; !ec && it != fin; it.increment(ec)) {
            std::error_code ec2;
            const std::string nom = it->path().filename().string();
            if (it->is_regular_file(ec2) && platform::EgalSansCasse(ExtractFileExt(nom), ".cps")) noms.push_back(nom);
        }
        // The directory iterator gives no set order; sorting makes the choice between two names
        // that differ by case alone the same on every run.
        std::sort(noms.begin(), noms.end());
        for (const std::string& nom : noms) {
            auto* e = new TEmpSurDisk;
            e->Fichier = MajusculesTexte(nom);
            e->Dossier = d;
            e->FichierDisque = nom;
            // The position is taken before Add, so it is that of the entry about to be added.
            // emplace keeps the first entry of a name: with "r1.cps" at position 0 from one folder
            // and at 12 from a later one, "R1" stays at 0, so earlier folders win. These positions
            // hold as long as ListeRiroreraz is not reordered.
            m_index.emplace(MajusculesTexte(EffacerPathExtension(nom)), ListeRiroreraz.Count());
            ListeRiroreraz.Add(e);
        }
        j.Texte(d + "-->" + IntToStr(static_cast<int64_t>(noms.size())) + " rirorerazs");
        total += static_cast<int32_t>(noms.size());
    }
    j.Texte("Nombre total d'rirorerazs :" + IntToStr(total), CouleurJournalBleu, fsBold);
}

// Nom comes without extension and in either case, as the keys are in capitals with the extension
// removed. -1 means that no folder has it.
int32_t TImportNetlist::ChercherRiroreraz(const std::string& Nom) const
{
    const auto it = m_index.find(MajusculesTexte(Nom));
    return it == m_index.end() ? -1 : it->second;
}

bool TImportNetlist::ChercherCorrespondance(const std::string& Riroreraz, std::string& Remplacement) const
{
    // The lines are split once, at the first look-up: every component line
    // of the netlist looks its footprint up.
    if (m_correspondances.empty())
        for (const std::string& l : ListeCorrespondance.Lignes()) {
            std::string premier, reste;
            SeparerPremierChamp(l, premier, reste);
            // The first line of a name is kept: "DIP8 A" followed by "DIP8 B" gives A.
            m_correspondances.try_emplace(std::move(premier), std::move(reste));
        }
    const auto it = m_correspondances.find(Riroreraz);
    if (it == m_correspondances.end()) return false;
    Remplacement = it->second;
    return true;
}

// True means refused, with the error reported and the lists emptied, so the caller has just to
// return. A count equal to the bound passes. Called before the footprints are looked up, it spares
// that work on a file too large.
bool TImportNetlist::RefuserNombreComposants(size_t Nombre, const std::string& Chemin)
{
    if (Nombre <= size_t(BorneSerie(TSerieTypon::Composants))) return false;
    AfficherErreur(TexteBorneSerie(TSerieTypon::Composants), Chemin);
    ViderListes();
    return true;
}

// A missing footprint is counted and reported but does not stop the reading, so that one run lists
// them all. The null result tells the caller that there is no entry to complete; otherwise the
// entry belongs to ListeEmpNet.
TEmpNet* TImportNetlist::AjouterEmpNet(const std::string& Debut, const std::string& Emp, const std::string& Nom,
                                       const std::string& Valeur, int32_t& Manquants)
{
    IJournal& j = Journal();
    const int32_t index = ChercherRiroreraz(Emp);
    if (index < 0) {
        ++Manquants;
        j.Texte(Debut + "NON DISPONIBLE", CouleurJournalRouge, fsBold);
        return nullptr;
    }
    j.Texte(Debut + "OK");
    auto* e = new TEmpNet;
    e->Riroreraz = Emp;
    e->Nom = Nom;
    e->Valeur = Valeur;
    e->Index = index;
    ListeEmpNet.Add(e);
    return e;
}

// Nothing is built unless every footprint was found. This keeps component i of ListeComposant in
// step with entry i of ListeEmpNet, which ImporterTRA relies on to place the components.
bool TImportNetlist::CreerComposantsDisponibles(int32_t Manquants, bool Transfert)
{
    if (Manquants > 0) {
        AfficherErreur("Nombre d'rirorerazs non disponibles: " + IntToStr(Manquants));
        ViderListes();
        return false;
    }
    IJournal& j = Journal();
    j.Texte("Toutes les rirorerazs sont disponibles", CouleurJournalVert, fsBold);
    j.SousTitre("Affectation des rirorerazs aux composants");
    CreerComposants(Transfert);
    return true;
}

void TImportNetlist::CreerComposants(bool Transfert)
{
    IJournal& j = Journal();
    // Each footprint file is read once, and its components are copies: a
    // netlist names the same few footprints thousands of times.
    std::unordered_map<int32_t, std::unique_ptr<TComposant>, platform::HachageCle> lus;
    // One ID source serves the whole loop, so that it can go on from one component to the next.
    TNouveauxID ids(ListeComposant);
    ListeComposant.Reserver(ListeEmpNet.Count());
    for (int i = 0; i < ListeEmpNet.Count(); ++i) {
        const TEmpNet& e = *ListeEmpNet.Objet<TEmpNet>(i);
        const TEmpSurDisk& d = *ListeRiroreraz.Objet<TEmpSurDisk>(e.Index);
        const std::string chemin = d.Chemin();
        // The slot is null the first time an index is met, and a filled one means that the file
        // has been read. The key is the position of the file, so names that differ by case share
        // one reading.
        std::unique_ptr<TComposant>& modele = lus[e.Index];
        if (!modele) {
            auto lu = std::make_unique<TComposant>();
            lu->LireFichier(chemin);
            modele = std::move(lu);
        }
        // Held by a unique_ptr until the list takes it, so that an exception while its fields are
        // filled frees it. The texts are set on the copy: the model must stay as read for the next
        // component.
        auto c = std::make_unique<TComposant>();
        modele->DupliquerDans(*c);
        c->Champ(1).Text = e.Nom;
        c->Champ(2).Text = e.Valeur;
        c->Champ(4).Text = Transfert ? platform::MinusculesTexte(d.Fichier) : d.Fichier;
        // Fields count from 1 and the flags from 0: flag 0 is for field 1, flag 3 for field 4. The
        // Calay format sets no flags, so there the visibility comes from the footprint.
        if (Transfert)
            for (int k = 1; k <= 4; ++k) c->Champ(k).Visible = e.Visible[static_cast<size_t>(k - 1)] != 0;
        c->Divers.ID = ids.Suivant();
        ListeComposant.Add(c.release());
        j.Texte(CiterChamp(e.Nom) + "-->" + chemin);
    }
}

// ---- The transfer file

bool TImportNetlist::ImporterTRA()
{
    IJournal& j = Journal();
    j.Titre("Importation netlist format TRA", Fichier1);
    if (!Existe(Fichier1)) {
        AfficherErreur("Fichier non trouvé", Fichier1);
        return false;
    }
    // Emptied before the census, because the footprint index must start with the list whose
    // positions it holds.
    ViderListes();
    RecenserRirorerazs();
    const std::string chemin = Trouver(Fichier1);
    j.Titre("Lecture du fichier", chemin);
    const TFichierTransfert t = LireFichierTransfert(chemin);
    // The schematic program always writes its components' section, empty or
    // not. A file without it (a Calay file or any text chosen by mistake)
    // would read as a netlist of no component, which an update turns into a
    // board stripped of every part.
    if (!t.AvecSymbole) {
        AfficherErreur("Le fichier " + chemin + " n'est pas un fichier de transfert");
        ViderListes();
        return false;
    }

    if (RefuserNombreComposants(t.Symboles.size(), chemin)) return false;
    j.Texte("lecture des réseaux", CouleurJournalBleu, fsBold);
    j.Texte(t.UtiliserCMS ? "Utilisation des rirorerazs CMS" : "Utilisation des rirorerazs classiques",
            CouleurJournalNoir, fsBold);
    j.Texte("lecture des composants", CouleurJournalBleu, fsBold);
    int32_t manquants = 0;
    // The file says which of the two footprints named by a symbol is used, for the whole netlist.
    // The look-up goes on past missing ones; CreerComposantsDisponibles then refuses the import on
    // their count.
    for (const TSymboleTransfert& s : t.Symboles) {
        const std::string& emp = t.UtiliserCMS ? s.RirorerazCMS : s.Riroreraz;
        const std::string debut = CiterChamp(s.Nom) + " " + ": " + CiterChamp(emp) + "-->";
        if (TEmpNet* e = AjouterEmpNet(debut, emp, s.Nom, s.Valeur, manquants)) {
            e->Position = s.Position;
            e->Visible = s.Visible;
        }
    }
    if (!CreerComposantsDisponibles(manquants, true)) return false;
    if (Actualiser == 0 && RespecterPosition)
        for (int i = 0; i < ListeComposant.Count(); ++i)
            ListeComposant.GetComposant(i)->Positionner(Accroche(ListeEmpNet.Objet<TEmpNet>(i)->Position));
    // Positions from several sheets would overlap on one board. Clearing the option here, before
    // the next test, sends the components to Ranger, and it stays cleared in the importer
    // afterwards.
    if (t.UneFeuille == 0 && RespecterPosition) {
        j.Texte("Information:", CouleurJournalRouge, fsBold);
        j.Texte("Position d'origine des symboles non respectée", CouleurJournalRouge);
        j.Texte("car le schéma est sur plusieurs feuilles", CouleurJournalRouge);
        RespecterPosition = false;
    }
    if (Actualiser == 0 && !RespecterPosition) ListeComposant.Ranger(Origine, Limite, ModePlacement);
    // Must come before the nets are analysed: it renumbers the components and frees those read so
    // far, so guides or a name index made earlier would hold old IDs and dead pointers.
    if (Actualiser == 1) ActualiserTypon();

    j.Titre("Analyse des réseaux");
    int32_t nbReseaux = 0;
    // One pin not found refuses the import, but the analysis runs to its end first, so the journal
    // names the others too.
    if (AnalyserReseaux(t.Reseaux, ListeComposant, nbReseaux, true, ListeGuide) > 0) {
        AfficherErreur("Erreur d'analyse réseaux");
        ViderListes();
        return false;
    }
    Reussite(nbReseaux);
    return true;
}

// The component count is that of ListeComposant, so in an update it includes the parts the board
// already had.
void TImportNetlist::Reussite(int32_t NbReseaux)
{
    IJournal& j = Journal();
    j.LigneVide();
    j.Texte("Processus terminé avec succès", CouleurJournalVert, fsBold);
    j.Texte(LigneBilan(ListeComposant.Count(), "composant(s)"), CouleurJournalVert, fsBold);
    j.Texte(LigneBilan(NbReseaux, "réseau(x)"), CouleurJournalVert, fsBold);
    j.Texte(LigneBilan(ListeGuide.Count(), "connexion(s)"), CouleurJournalVert, fsBold);
    j.AfficherFin();
}

// Links neighbouring pins of one net in a chain, so the pins of a net must follow one another in
// Reseaux. Pins of nets 1, 1, 1, 2, 2 give two nets and three guides: two in the first net, one in
// the second. The result counts failed look-ups, not pins: a missing pin in the middle of a net
// counts twice, once with each neighbour.
int32_t TImportNetlist::AnalyserReseaux(const std::vector<TReseau>& Reseaux, TListCom& Composants,
                                        int32_t& NbReseaux, bool AvecJournal, TListGui& Guides)
{
    IJournal& j = Journal();
    // No pin at all is no net, rather than one.
    NbReseaux = Reseaux.empty() ? 0 : 1;
    int32_t erreurs = 0;
    const TIndexNoms noms(Composants);
    // Written k + 1 < size, because size - 1 would wrap to a huge value when there are no pins.
    for (size_t k = 0; k + 1 < Reseaux.size(); ++k) {
        const TReseau& q = Reseaux[k];
        const TReseau& r = Reseaux[k + 1];
        if (q.Reseau != r.Reseau) {
            ++NbReseaux;
            continue;
        }
        int32_t idQ = 0, idR = 0;
        TPastille* pq = noms.PastilleDeNom(q.Symbole, q.Numero, idQ);
        TPastille* pr = noms.PastilleDeNom(r.Symbole, r.Numero, idR);
        for (const auto& [p, x] : {std::pair{pq, &q}, std::pair{pr, &r}}) {
            if (p) continue;
            ++erreurs;
            if (AvecJournal)
                j.Texte("Pastille " + IntToStr(x->Numero) + " de " + CiterChamp(x->Symbole) + " non trouvée",
                        CouleurJournalRouge, fsBold);
        }
        // A guide needs both pads for its IDs and positions; with one missing, the error counted
        // above is the trace left. The pin kinds of the netlist are stored on the pads of the
        // components themselves.
        if (pq && pr) {
            Guides.Add(CreerGuide(*pq, idQ, *pr, idR));
            pq->Genre = static_cast<TGenreBroche>(q.Genre);
            pr->Genre = static_cast<TGenreBroche>(r.Genre);
        }
        if (AvecJournal)
            j.Texte("Connexion: br " + IntToStr(q.Numero) + " de " + CiterChamp(q.Symbole) + " à br "
                    + IntToStr(r.Numero) + " de " + CiterChamp(r.Symbole));
    }
    return erreurs;
}

// ---- Calay

bool TImportNetlist::Charger(const std::string& Chemin, platform::TStringList& Lignes)
{
    try {
        LireSansDebordement(Chemin, [&] { Lignes.LoadFromFile(Trouver(Chemin)); });
        return true;
    } catch (const platform::EFileError&) {
        AfficherErreur("Problème lors de la lecture du fichier", Chemin);
        ViderListes();
        return false;
    }
}

// Reads up to three files in a set order: the correspondences, needed to name the footprints; the
// components; then the connections, which look up pads in the final component list.
bool TImportNetlist::ImporterCalay()
{
    IJournal& j = Journal();
    j.Titre("Importation format Callay", Fichier1);
    ViderListes();
    RecenserRirorerazs();
    // Read as they are, an empty component file would be a netlist of no
    // component, which an update turns into a board stripped of every part,
    // and an empty connection file one whose parts lost every connection.
    auto refuserSansLigne = [&](const platform::TStringList& lignes, const std::string& chemin) {
        if (!SansLigne(lignes)) return false;
        AfficherErreur("Problème lors de la lecture du fichier", chemin);
        ViderListes();
        return true;
    };

    if (UtiliserCorrespondance) {
        j.Titre("Lecture du fichier COR", Fichier3);
        if (!Charger(Fichier3, ListeCorrespondance)) return false;
        // Removed before the first look-up, when ChercherCorrespondance turns the remaining lines
        // into its table.
        SupprimerLignesCommencantPar(ListeCorrespondance, "*");
        j.Texte(IntToStr(ListeCorrespondance.Count()) + " correspondances trouvées", CouleurJournalVert, fsBold);
    }

    j.Titre("Lecture du fichier CMP", Fichier1);
    platform::TStringList cmp;
    // Tested before the lines in "-" are removed: a file with nothing but its header is a valid
    // netlist of no component, while a blank one is refused.
    if (!Charger(Fichier1, cmp) || refuserSansLigne(cmp, Fichier1)) return false;
    SupprimerLignesCommencantPar(cmp, "-");
    if (RefuserNombreComposants(cmp.Lignes().size(), Fichier1)) return false;
    int32_t manquants = 0;
    for (const std::string& l : cmp.Lignes()) {
        std::string valeur, nom, emp;
        SeparerLigneCMP(l, valeur, nom, !FichierQuelvar, emp);
        if (UtiliserCorrespondance) {
            std::string remplacement;
            // A name without correspondence stops the import at once, unlike a missing footprint,
            // which is counted while the reading goes on.
            if (!ChercherCorrespondance(emp, remplacement)) {
                AfficherErreur("Correspondance non trouvée dans le fichier COR", CiterChamp(emp));
                ViderListes();
                return false;
            }
            emp = remplacement;
        }
        AjouterEmpNet(CiterChamp(nom) + ": " + CiterChamp(emp) + "-->", emp, nom, valeur, manquants);
    }
    if (!CreerComposantsDisponibles(manquants, false)) return false;
    ListeComposant.Ranger(Origine, Limite, ModePlacement);
    // As for the transfer file, the merge comes before the name index and the guides, which use
    // the IDs and pads of the merged list.
    if (Actualiser == 1) ActualiserTypon();

    j.Titre("Lecture du fichier NET", Fichier2);
    platform::TStringList net;
    if (!Charger(Fichier2, net) || refuserSansLigne(net, Fichier2)) return false;
    // Records spread over many lines are joined into long ones: memory that
    // runs out on a damaged file is reported with the file's name.
    int32_t n = 1;
    // The records holding any field: a file of them of which none is a net
    // (a transfer file, any text chosen by mistake) is no netlist, and read
    // as one it would strip an updated board of every connection.
    size_t enregistrements = 0;
    const TIndexNoms noms(ListeComposant);
    const bool lu = LireSansDebordement(Fichier2, [&] {
        bool echec = false;
        ParcourirEnregistrementsNET(net, [&](const std::string& l, const std::vector<TPartieEnregistrement>& parties) {
            // The walk has no way to be stopped from here, so the records after a failure are
            // passed over. This is also needed for memory: ViderListes has freed the components
            // that the name index points to.
            if (echec) return;
            std::vector<std::string> champs;
            SeparerChamps(l, champs);
            if (!champs.empty()) ++enregistrements;
            // A connection takes a net name and two pins. A net of one pin has nothing to link and
            // is not counted.
            if (champs.size() < 3) return;
            // The name is cited without its first character, "XGND" as "GND". Starting at 0 for an
            // empty name matters, since substr throws when asked to start past the end.
            const std::string_view reseau = std::string_view(champs[0]).substr(champs[0].empty() ? 0 : 1);
            j.Texte("Réseau n° " + IntToStr(n) + " " + "( " + CiterChamp(reseau) + " )",
                    CouleurJournalNoir, fsBold);
            ++n;
            // A pin that is no name and number is named by the line it stands on.
            auto separer = [&](size_t k, std::string& nom, int32_t& numero) {
                try {
                    SeparerNomNumero(champs[k], nom, numero);
                } catch (const std::exception&) {
                    // Finds where field k stands in the record by stepping over the fields before
                    // it, so that an earlier field of the same text is not taken for it. In "A B
                    // A", field 2 is found at 4, not at 0. The position then gives the line of the
                    // file, as a record may span several.
                    size_t position = 0;
                    for (size_t i = 0; i <= k; ++i) {
                        position = l.find(champs[i], position);
                        if (i < k) position += champs[i].size();
                    }
                    RelancerAvecLieu("Fichier " + Fichier2 + ", ligne "
                                     + IntToStr(LigneDansEnregistrement(parties, position)) + " : ");
                }
            };
            // Field 0 is the name and the rest are pins, linked in a chain: five fields make four
            // pins and three guides, with k from 1 to 3.
            for (size_t k = 1; k + 1 < champs.size(); ++k) {
                std::string nom1, nom2;
                int32_t num1 = 0, num2 = 0;
                separer(k, nom1, num1);
                separer(k + 1, nom2, num2);
                int32_t id1 = 0, id2 = 0;
                const TPastille* p1 = noms.PastilleDeNom(nom1, num1, id1);
                const TPastille* p2 = noms.PastilleDeNom(nom2, num2, id2);
                // The first missing pad ends the import here, where the transfer format lists them
                // all. When both are missing, the first is the one named.
                if (!p1 || !p2) {
                    const std::string& nom = p1 ? nom2 : nom1;
                    AfficherErreur("PROBLEME: Pastille " + IntToStr(p1 ? num2 : num1) + " de " + CiterChamp(nom)
                                   + " non trouvée");
                    ViderListes();
                    echec = true;
                    return;
                }
                ListeGuide.Add(CreerGuide(*p1, id1, *p2, id2));
                j.Texte("Connexion: br " + IntToStr(num1) + " de " + CiterChamp(nom1) + " à br " + IntToStr(num2)
                        + " de " + CiterChamp(nom2));
            }
        });
        // On failure the message is written and the lists are empty already, so nothing is left to
        // do but return false.
        return !echec;
    });
    if (!lu) return false;
    // A file with no record at all passes: it is the netlist of a schematic without connections.
    if (enregistrements > 0 && n == 1) {
        AfficherErreur("Problème lors de la lecture du fichier", Fichier2);
        ViderListes();
        return false;
    }
    Reussite(n - 1);
    return true;
}

// ---- Update and apply

void TImportNetlist::ActualiserTypon()
{
    // Builds the new component list from the netlist and the board, matching components by name
    // (field 1). It works on copies: the board is changed later, by AppliquerImport, so the import
    // can still be refused after this step.
    IJournal& j = Journal();
    j.Titre("Actualisation du typon éxistant", "à partir de la nouvelle netlist");
    TListCom l;
    // Maps the ID a component has on the board to the one its copy gets. AppliquerImport uses it
    // to recognise the old guides.
    m_nouveauxID.clear();
    std::set<std::string> importes;
    const TIndexNoms existants(Zoduv->LCom);
    TNouveauxID ids(l);
    // The copies are numbered afresh within the new list, so that parts from the board and parts
    // from the netlist cannot clash on the IDs they came with.
    auto ajouter = [&](TComposant* c) {
        c->Divers.ID = ids.Suivant();
        l.Add(c);
    };
    for (int i = 0; i < ListeComposant.Count(); ++i) {
        const TComposant& n = *ListeComposant.GetComposant(i);
        const std::string& nom = n.Champ(1).Text;
        importes.insert(nom);
        auto* copie = new TComposant;
        // A component known to the board is copied from the board, not from the netlist, so it
        // keeps its place and its footprint. Its value is the one thing taken from the netlist.
        if (const TComposant* e = existants.ChercherNom(nom)) {
            e->DupliquerDans(*copie);
            std::string ligne = CiterChamp(nom) + "-->" + "éxiste déjà";
            if (n.Champ(2).Text != e->Champ(2).Text) {
                copie->Champ(2).Text = n.Champ(2).Text;
                ligne += " , valeur modifiée: " + CiterChamp(n.Champ(2).Text);
            }
            ajouter(copie);
            m_nouveauxID.emplace(e->Divers.ID, copie->Divers.ID);
            j.Texte(ligne);
        } else {
            n.DupliquerDans(*copie);
            // New components share one starting point, one upon another, as Ranger is not run
            // again after the merge.
            copie->Positionner(Origine);
            ajouter(copie);
            j.Texte(CiterChamp(nom) + "-->" + "Rajouté sur le typon");
        }
    }
    // Writes the report only: AppliquerImport does the removal, and may still keep some of these
    // as straps, vias or drill holes.
    for (int i = 0; i < Zoduv->LCom.Count(); ++i) {
        const std::string& nom = Zoduv->LCom.GetComposant(i)->Champ(1).Text;
        if (!importes.count(nom)) j.Texte(CiterChamp(nom) + "-->" + "Supprimé du typon");
    }
    // The components read from the netlist are freed, as the new list holds copies. Pointers taken
    // from ListeComposant before this are dead.
    ListeComposant.FreeObjetPointe();
    ListeComposant.Assign(l);
}

// The change in the board's counts, negative when it shrinks. Importing 60 components over a board
// of 50 of which 3 are kept gives 60 - 47 = 13. Nothing is modified, so it can be asked before
// deciding.
TAjoutTypon TImportNetlist::AjoutImport() const
{
    const TTypon& t = *Zoduv;
    TAjoutTypon a;
    a.Composants = ListeComposant.Count();
    for (int i = 0; i < ListeComposant.Count(); ++i)
        if (const TComposant* c = ListeComposant.GetComposant(i)) a.Caracteres += c->CaracteresTextes();
    if (Actualiser == 0) {
        a.Bordures = ListeBordure.Count();
        return a;
    }
    // As AppliquerImport: the board's components go but for those kept.
    for (int i = 0; i < t.LCom.Count(); ++i) {
        const TComposant* c = t.LCom.GetComposant(i);
        // The same test as in AppliquerImport: a change to one must be made in the other, or the
        // bounds would be checked against a board that differs from the one obtained.
        if (!((ConserverStraps && c->IsStrap()) || (ConserverTraversees && c->IsTraverse())
              || (ConserverTrous && c->IsTrouP()))) {
            --a.Composants;
            a.Caracteres -= c->CaracteresTextes();
        }
    }
    // Widened to 64 bits before the sign is changed, as the field holds a difference and not a
    // size.
    if (SupprimerPistes) a.Segments = -int64_t(t.LSeg.Count());
    return a;
}

// Hands the imported objects over to the layout, which then owns them. In an update, the old
// components are sorted out first, then the kept ones are renumbered, then the guides take over
// the routed marks, which needs the final IDs.
void TImportNetlist::AppliquerImport()
{
    TTypon& t = *Zoduv;
    if (Actualiser == 0) {
        t.LCom.Ajouter(ListeComposant);
        t.LGui.Ajouter(ListeGuide);
        t.LBor.Ajouter(ListeBordure);
        // Clear forgets the pointers without freeing them: the objects are the layout's now, and
        // ViderListes would otherwise free them a second time.
        ListeComposant.Clear();
        ListeGuide.Clear();
        ListeBordure.Clear();
        return;
    }

    // The layout's components go, but for the straps, vias and drill holes asked for.
    const bool garder = ConserverStraps || ConserverTraversees || ConserverTrous;
    std::vector<TComposant*> gardes;
    for (int i = 0; i < t.LCom.Count(); ++i) {
        TComposant* c = t.LCom.GetComposant(i);
        if (garder && ((ConserverStraps && c->IsStrap()) || (ConserverTraversees && c->IsTraverse())
                       || (ConserverTrous && c->IsTrouP())))
            gardes.push_back(c);
        else
            delete c;
    }
    // Drops pointers of which some are already deleted; the others are held by gardes and come
    // back below.
    t.LCom.Clear();

    // A kept component keeps its ID unless an imported one took it: it then
    // gets a free one, and the old guides follow it.
    platform::TTableCle<int32_t, int32_t> traduction = m_nouveauxID;
    std::set<int32_t> pris;
    for (int i = 0; i < ListeComposant.Count(); ++i) pris.insert(ListeComposant.GetComposant(i)->Divers.ID);
    // IDs are only ever taken: the search for a free one goes on from the last found.
    int32_t libre = 1;
    // With imported IDs 1 to 3 and kept components 2, 9 and 4: 2 is taken and becomes 4, 9 stays,
    // and 4, taken in the meantime, becomes 5.
    for (TComposant* k : gardes) {
        const int32_t ancien = k->Divers.ID;
        int32_t nouveau = ancien;
        if (pris.count(ancien)) {
            while (pris.count(libre)) ++libre;
            nouveau = libre;
        }
        pris.insert(nouveau);
        k->Divers.ID = nouveau;
        // Assigned rather than inserted: if the component also had a match in the netlist, its old
        // guides follow the kept component instead of the copy.
        traduction[ancien] = nouveau;
        t.LCom.Add(k);
    }
    t.LCom.Ajouter(ListeComposant);
    ListeComposant.Clear();

    if (SupprimerPistes) {
        // Without tracks no connection can be routed any more, so the guides are set to not routed
        // and visible.
        t.LSeg.FreeObjetPointe();
        for (int i = 0; i < ListeGuide.Count(); ++i) {
            ListeGuide.GetGuide(i)->StateR = 0;
            ListeGuide.GetGuide(i)->Visible = true;
        }
    } else {
        // The old guides seen with the IDs their components have now, so that
        // a connection that stays keeps its routed mark.
        TListGui anciens;
        for (int i = 0; i < t.LGui.Count(); ++i) {
            // Copies are renumbered, not the layout's guides. An ID absent from the table becomes
            // -1: its component has left the board, and its old number may now belong to another
            // one.
            TGuide* g = t.LGui.GetGuide(i)->Dupliquer();
            auto id = [&](int32_t v) {
                const auto it = traduction.find(v);
                return it == traduction.end() ? -1 : it->second;
            };
            g->ID1 = id(g->ID1);
            g->ID2 = id(g->ID2);
            anciens.Add(g);
        }
        for (int i = 0; i < ListeGuide.Count(); ++i) {
            TGuide* g = ListeGuide.GetGuide(i);
            // A connection that was not there before finds no match and keeps the state CreerGuide
            // gave it, not routed and visible.
            if (const TGuide* o = anciens.ChercherDouble(*g)) {
                g->StateR = o->StateR;
                g->Visible = o->Visible;
            }
        }
        anciens.FreeObjetPointe();
    }
    // The old guides can go now that their marks have been copied.
    t.LGui.FreeObjetPointe();
    t.LGui.Ajouter(ListeGuide);
    ListeGuide.Clear();
    // An update keeps the board's own border: Importer draws one for a new import alone.
    ListeBordure.FreeObjetPointe();
}
