/*
 * Runs the main window of an MDI editor, from the building of its bars to the questions asked at
 * closing. The constructor creates the document area and the status line; ConstruireBarres must
 * follow, because most item and list methods work through the bar manager it creates. RelierTable
 * then ties each known item to a command, whose tag SuivreRoute hands to one of the program's
 * handlers. Those handlers can pass the tag on to the Commande methods, which return whether they
 * took it. Signals from the document windows come back to refresh the caption and the count of
 * open documents.
 */
#include "editing/CadreBase.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QToolButton>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "editing/CommandeProtegee.h"
#include "editing/Demarrage.h"
#include "editing/OutilsCadre.h"
#include "editing/FenetreDocument.h"
#include "editing/IdentiteFichier.h"
#include "editing/LigneStatut.h"
#include "editing/PasZoom.h"
#include "editing/TableCommandes.h"
#include "editing/ZoneMDI.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Version.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec1252.h"
#include "platform/Conversions.h"
#include "platform/qt/ActivationFenetre.h"
#include "primitives/impression0.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarEdit.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarMDI.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarWindows.h"

using namespace toolbar;

// The pairs are read in order and the first match wins. With {{5, 2}, {7, 3}}, button 7 gives mode
// 3 and button 6 gives -1.
int ModeOutilDuBouton(int tag, std::initializer_list<std::pair<int, int>> table)
{
    for (const auto& [bouton, mode] : table)
        if (bouton == tag)
            return mode;
    return -1;
}

void SuivreRoute(const TRoutesCadre& routes, const TCommande& commande)
{
    const std::function<void(int)>* gestion = nullptr;
    switch (commande.route) {
    case TRoute::Palette: gestion = &routes.palette; break;
    case TRoute::Document: gestion = &routes.document; break;
    case TRoute::Outils: gestion = &routes.outils; break;
    case TRoute::Fenetre: gestion = &routes.fenetre; break;
    case TRoute::Affichage: gestion = &routes.affichage; break;
    case TRoute::Recent: gestion = &routes.recent; break;
    }
    // A route the program left empty makes the command do nothing; calling an empty std::function
    // would throw std::bad_function_call.
    if (gestion && *gestion)
        (*gestion)(commande.tag);
}

TCadreMDI::TCadreMDI(std::string titre, QWidget* parent) : QWidget(parent), m_titre(std::move(titre))
{
    m_fenetres = std::make_unique<TzbBarWindows>();
    setWindowTitle(QString::fromStdString(m_titre));
    setWindowIcon(IconeProgramme(m_titre));
    resize(1024, 700);

    auto* client = new QWidget(this);
    auto* disposition = new QVBoxLayout(client);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    m_zone = new TZoneMDI(client);
    m_zone->setObjectName(QStringLiteral("ZoneMDI"));
    m_statut = new TLigneStatut(client);
    m_statut->setObjectName(QStringLiteral("PStatus"));
    disposition->addWidget(m_zone, 1);
    disposition->addWidget(m_statut);
    TzbDockControl::SetClientWidget(this, client);
    m_sink = std::make_unique<TMessageSinkCadre>(m_statut);

    // ConstruireBarres builds the items onto this form, and Item later finds them in it by name.
    m_forme = std::make_unique<TCustomForm>();
    m_forme->SetName("MDI");
    m_forme->SetWindow(this);
    m_forme->SetVisible(true);
    m_forme->SetActive(true);
    m_forme->SetMaximized(true);

    Timer2 = new QTimer(this);
    // ResetPalette and Timer2Timer ask through this member instead of calling the message box, so
    // replacing it changes who answers.
    Question = [](const std::string& texte) { return platform::QuestionOuiNon(texte); };
    ExecuterDialogue = [](QDialog& d) { return d.exec(); };
    // Points at the frame's own list until DefinirFichiersRecents gives another, so that the
    // methods below can dereference it without a test.
    m_recents = &m_recentsPropres;
    connect(m_zone, &TZoneMDI::fondAppuye, this, [this](Qt::MouseButton b) { FormMouseDown(b); });
    connect(m_zone, &QMdiArea::subWindowActivated, this, [this] { MettreAJourTitre(); });
}

TCadreMDI::~TCadreMDI()
{
    // The document windows go first: they may still call the frame while
    // they are destroyed.
    for (QMdiSubWindow* s : m_zone->subWindowList())
        delete s;
    // Both are released here, while the frame's remaining child widgets still exist; the QWidget
    // base destroys those afterwards.
    m_forme.reset();
    m_fenetres.reset();
}

// The design is built first and the stored layout read over it, so the user's arrangement
// prevails. The path is also kept in m_fichierBarres, which SauverBarres and ResetPalette use.
// PresenterCadre, RelierTable and the list methods need this call to have been made.
void TCadreMDI::ConstruireBarres(const TzbBarConception& conception, const std::string& fichierBarres)
{
    m_fichierBarres = fichierBarres;
    m_manager = TzbBarConstructeur::Construire(*m_forme, conception);
    // Quitting, saving, opening... work from the program's other windows too
    // (journal, help, palettes), not only once the frame has the keyboard.
    m_manager->SetAllowCallFromAnotherForm(true);
    m_manager->SetIniFileName(fichierBarres);
    m_manager->LoadFromIniFile(fichierBarres);
    zbBarSetMDIClient(m_manager, m_zone);
}

void TCadreMDI::DefinirFiltreOuvrir(std::string filtre)
{
    // The filter is moved into the function, which therefore doesn't depend on the caller's
    // string. A cancelled dialog gives an empty list.
    ChoisirFichiers = [this, filtre = std::move(filtre)](const std::string& dossier) {
        std::vector<std::string> r;
        const QStringList choisis = QFileDialog::getOpenFileNames(
            this, QStringLiteral("Ouvrir"), QString::fromStdString(dossier), QString::fromStdString(filtre));
        for (const QString& c : choisis)
            r.push_back(c.toStdString());
        return r;
    };
}

std::vector<std::string> TCadreMDI::FichiersChoisis()
{
    // A cancelled choice leaves DernierDossier as it was; otherwise the folder of the first file
    // becomes the start of the next dialog.
    std::vector<std::string> fichiers = ChoisirFichiers(DernierDossier);
    if (!fichiers.empty())
        DernierDossier = ExtractFilePath(fichiers.front());
    return fichiers;
}

void TCadreMDI::OuvrirSelonExtension(
    const std::vector<std::string>& fichiers,
    const std::function<bool(const std::string& fichier, const std::string& ext)>& ouvrir)
{
    // The extension is passed in lower case, so the callback need not care how the file name is
    // written. A false return means the format is unknown: the user is told and the next file is
    // still tried.
    for (const std::string& f : fichiers)
        if (!ouvrir(f, platform::MinusculesTexte(ExtractFileExt(f))))
            AvertirFormatInconnu(f);
    RetablirTitre();
}

void TCadreMDI::AvertirFormatInconnu(const std::string& fichier)
{
    platform::MessageAvertissement("Format de fichier inconnu" + std::string("\n") + fichier);
}

void TCadreMDI::VenirDevant(uint32_t heure)
{
    platform::ActiverFenetre(this, heure);
}

// Call it after ConstruireBarres: m_manager is used without a test, and DeclarerProgrammeFrere
// reads the hints of items that must already exist.
void TCadreMDI::PresenterCadre(const std::array<std::string, 8>& banniere, int indexMenu,
                               const std::vector<std::pair<std::string, std::string>>& freres,
                               std::function<void()> viderStatut)
{
    ProposerDernierFichier();
    m_zone->DefinirBanniere(m_titre, TexteVersionInfo(VersionProgramme), banniere);
    if (TzbBar* menu = m_manager->Bars()->GetItem(indexMenu))
        menu->SetVisible(true);
    for (const auto& [item, titre] : freres)
        DeclarerProgrammeFrere(item, titre);
    // Kept for later calls of ViderStatut, which does nothing as long as no function was given.
    m_viderStatut = std::move(viderStatut);
    ViderStatut();
}

void TCadreMDI::ViderStatut() const
{
    if (m_viderStatut)
        m_viderStatut();
}

void TCadreMDI::FermerDocuments()
{
    // Deleting sends no close event, so no document asks about its changes here; FermerTous is the
    // way that asks. subWindowList returns a copy, so the loop stays valid while windows leave the
    // area.
    for (QMdiSubWindow* s : m_zone->subWindowList())
        delete s;
}

void TCadreMDI::TerminerCadre(const std::function<void()>& ecrireOptions)
{
    SauverBarres();
    Proteger(ecrireOptions);
    // The sink writes to this frame's status line and must not stay installed once the frame is
    // gone. If another sink has taken its place meanwhile, that one is left alone.
    if (&MessageSink() == m_sink.get())
        DefinirMessageSink(nullptr);
}

TzbBarItem* TCadreMDI::Item(const std::string& nom) const
{
    // Gives null both for an unknown name and for a component that is no bar item. Programs need
    // not have every item, so callers test the result.
    return dynamic_cast<TzbBarItem*>(m_forme->FindComponent(nom));
}

TzbBarButton* TCadreMDI::Bouton(const std::string& nom) const
{
    return dynamic_cast<TzbBarButton*>(Item(nom));
}

TzbBarListItem* TCadreMDI::Liste(const std::string& nom) const
{
    return dynamic_cast<TzbBarListItem*>(Item(nom));
}

void TCadreMDI::RelierTable(const TCommande* (*chercher)(const std::string&), TRoutesCadre routes,
                            const std::string& listeFenetres)
{
    // One shared copy of the handlers serves all the click functions, which keep it alive as long
    // as any of them exists.
    auto partagees = std::make_shared<const TRoutesCadre>(std::move(routes));
    TzbBarManager* m = Manager();
    // Only the items the table knows get a click function; the others keep what they had. The
    // command is looked up again by name at each click.
    for (int i = 0; i < m->ItemCount(); ++i) {
        TzbBarItem* item = m->Items(i);
        const std::string nom = item->Name();
        if (chercher(nom))
            // A command that fails (memory running out in a routing run, a
            // computation) is told; it never crosses the event loop.
            item->OnClick = [chercher, partagees, nom](TzbBarItem*) {
                if (const TCommande* c = chercher(nom))
                    Proteger([&] { SuivreRoute(*partagees, *c); });
            };
    }
    if (TzbBarListItem* f = Liste(listeFenetres)) {
        // The list is filled when the bar asks for its data, not when documents open or close, so
        // captions and the active row are those of that moment.
        f->OnGetData = [this, listeFenetres](TzbBarItem*) { RemplirListeFenetres(Liste(listeFenetres)); };
        f->OnClick = [this, listeFenetres](TzbBarItem*) { ChoisirFenetre(Liste(listeFenetres)); };
    }
}

void TCadreMDI::RelierListe(const std::string& nom, std::function<void()> choix)
{
    // A program without this list is left as it is, with no error.
    if (TzbBarListItem* l = Liste(nom))
        l->OnClick = [choix = std::move(choix)](TzbBarItem*) { choix(); };
}

std::optional<int> TCadreMDI::LigneChoisie(const std::string& nom) const
{
    const TzbBarListItem* l = Liste(nom);
    // A row counts only when the list exists, a document is active to receive the choice and a row
    // is selected (ItemIndex is negative without one).
    if (!l || !DocumentActif() || l->ItemIndex() < 0)
        return std::nullopt;
    return l->ItemIndex();
}

void TCadreMDI::MontrerListe(const std::string& nom, const std::string& caption, const std::string& hint, int ligne)
{
    TzbBarListItem* l = Liste(nom);
    if (!l)
        return;
    // The bars are laid out once for the three changes; a caller that holds
    // the update already keeps holding it.
    const bool verrouiller = !m_manager->LockUpdate();
    if (verrouiller)
        m_manager->SetLockUpdate(true);
    l->SetCaption(caption);
    l->SetHint(hint);
    l->SetItemIndex(ligne);
    if (verrouiller)
        m_manager->SetLockUpdate(false);
}

void TCadreMDI::MontrerLigne(const std::string& nom, const std::string& prefixe, const std::string& hint, int ligne)
{
    const TzbBarListItem* l = Liste(nom);
    if (!l)
        return;
    const std::vector<std::string>& lignes = l->Items();
    // With rows {"A", "B"} and the prefix "Vue: ", row 1 shows "Vue: B". A row outside the list,
    // such as -1, shows the prefix alone.
    const bool presente = ligne >= 0 && ligne < static_cast<int>(lignes.size());
    MontrerListe(nom, prefixe + (presente ? lignes[static_cast<size_t>(ligne)] : std::string()), hint, ligne);
}

void TCadreMDI::RemplirListe(const std::string& nom, const std::vector<std::string>& lignes,
                             const std::string& prefixe)
{
    if (TzbBarListItem* l = Liste(nom)) {
        l->SetItems(lignes);
        // The width texts carry the prefix because the captions composed by MontrerLigne carry it
        // too. They are built from the list's rows after SetItems has replaced them.
        l->SetTextesLargeur(Prefixer(prefixe, l->Items()));
    }
}

void TCadreMDI::AfficherZoom(const std::string& listeZoom, double zoom)
{
    if (TzbBarListItem* l = Liste(listeZoom)) {
        m_manager->SetLockUpdate(true);
        l->SetCaption(TexteZoom(zoom));
        l->SetItemIndex(IndexPasZoom(zoom));
        m_manager->SetLockUpdate(false);
    }
}

std::optional<double> TCadreMDI::ZoomChoisi(const std::string& listeZoom)
{
    TzbBarListItem* l = Liste(listeZoom);
    const int i = l ? l->ItemIndex() : -1;
    // The rows of the list follow the order of PasZoom, so the row number is directly the index of
    // the step. Having no row selected, or a row past the table, gives no zoom.
    if (i < 0 || i >= static_cast<int>(PasZoom.size()))
        return std::nullopt;
    const double zoom = PasZoom[static_cast<size_t>(i)];
    // The caption is brought up to date here, so the caller only has to apply the returned zoom.
    AfficherZoom(listeZoom, zoom);
    return zoom;
}

void TCadreMDI::ActiverItem(const std::string& nom, bool actif)
{
    if (TzbBarItem* i = Item(nom))
        i->SetEnabled(actif);
}

// ---- Document windows

std::vector<TFenetreDocument*> TCadreMDI::Documents() const
{
    // Creation order keeps the ranks stable when another window is activated; RemplirListeFenetres
    // and ChoisirFenetre rely on this to match rows with documents. Sub-windows holding something
    // other than a document are left out.
    std::vector<TFenetreDocument*> r;
    for (QMdiSubWindow* s : m_zone->subWindowList(QMdiArea::CreationOrder))
        if (auto* d = qobject_cast<TFenetreDocument*>(s->widget()))
            r.push_back(d);
    return r;
}

TFenetreDocument* TCadreMDI::DocumentActif() const
{
    // currentSubWindow, unlike activeSubWindow, still gives the window when the frame itself is
    // not active, so commands called from a palette or another window of the program find their
    // document.
    QMdiSubWindow* s = m_zone->currentSubWindow();
    return s ? qobject_cast<TFenetreDocument*>(s->widget()) : nullptr;
}

QMdiSubWindow* TCadreMDI::SousFenetre(const TFenetreDocument* doc) const
{
    for (QMdiSubWindow* s : m_zone->subWindowList())
        if (s->widget() == doc)
            return s;
    return nullptr;
}

QMdiSubWindow* TCadreMDI::AjouterDocument(TFenetreDocument* doc)
{
    QMdiSubWindow* s = m_zone->addSubWindow(doc);
    // Closing deletes the sub-window with the document in it, which makes destroyed fire below and
    // keeps m_nbDocuments right.
    s->setAttribute(Qt::WA_DeleteOnClose);
    // The title bar of the window, and the maximised window's button in the
    // menu bar, show the program's icon.
    s->setWindowIcon(windowIcon());
    ++m_nbDocuments;
    // Counting on destroyed covers every way a document can go: closed by the user, by
    // FermerDocuments or by the frame's destructor. documentsChanges is emitted only when the
    // count falls to zero here, or reaches one further down, not for the documents in between.
    connect(doc, &QObject::destroyed, this, [this] {
        if (--m_nbDocuments == 0) {
            DernierDocumentFerme();
            emit documentsChanges();
        }
        // The sub-window is still in the area's list while its document goes.
        QMetaObject::invokeMethod(this, [this] { MettreAJourTitre(); }, Qt::QueuedConnection);
    });
    connect(doc, &QWidget::windowTitleChanged, this, [this] { MettreAJourTitre(); });
    connect(s, &QMdiSubWindow::windowStateChanged, this, [this] { MettreAJourTitre(); });
    s->showMaximized();
    m_zone->setActiveSubWindow(s);
    if (m_nbDocuments == 1)
        emit documentsChanges();
    MettreAJourTitre();
    return s;
}

void TCadreMDI::Activer(TFenetreDocument* doc)
{
    if (QMdiSubWindow* s = SousFenetre(doc)) {
        // A minimised window would stay an icon if it were only activated, so it is restored
        // first.
        if (s->isMinimized())
            s->showNormal();
        m_zone->setActiveSubWindow(s);
    }
}

TFenetreDocument* TCadreMDI::FenetreDuFichier(const std::string& chemin) const
{
    // Untitled documents are skipped whatever path they carry, so a new drawing is not taken for a
    // file of the same name.
    for (TFenetreDocument* d : Documents())
        if (!d->SansTitre() && MemeFichier(d->Chemin(), chemin))
            return d;
    return nullptr;
}

TFenetreDocument* TCadreMDI::MontrerDocumentOuvert(const std::string& chemin, bool ajouterRecent)
{
    // A null result tells the caller that the file is not open yet and has still to be loaded. The
    // list of recent files changes only when the file was found open and the caller asked for it.
    TFenetreDocument* d = FenetreDuFichier(chemin);
    if (!d)
        return nullptr;
    Activer(d);
    if (ajouterRecent)
        AjouterFichier(chemin);
    return d;
}

void TCadreMDI::SauverTous()
{
    for (TFenetreDocument* d : Documents())
        d->Sauver();
}

void TCadreMDI::FermerActif()
{
    if (QMdiSubWindow* s = SousFenetre(DocumentActif()))
        s->close();
}

void TCadreMDI::FermerTous()
{
    // Works on a list taken beforehand, since closing removes windows from the area. The first
    // refusal stops the loop: windows already closed stay closed and the remaining ones stay open.
    for (TFenetreDocument* d : Documents())
        if (QMdiSubWindow* s = SousFenetre(d); s && !s->close())
            break;
}

// ---- Caption

void TCadreMDI::RetablirTitre()
{
    // Ends the offer to reopen the last file for good: with m_premierClic false, a later
    // ProposerDernierFichier writes nothing.
    m_premierClic = false;
    m_offreAffichee = false;
    MettreAJourTitre();
}

void TCadreMDI::MettreAJourTitre()
{
    std::string titre = m_titre;
    // The MDI area drops its active window while another program is in
    // front: the last one activated still names the frame (the task bar).
    QMdiSubWindow* s = m_zone->activeSubWindow();
    if (!s) {
        const QList<QMdiSubWindow*> ordre = m_zone->subWindowList(QMdiArea::ActivationHistoryOrder);
        s = ordre.isEmpty() ? nullptr : ordre.last();
    }
    auto* doc = s ? qobject_cast<TFenetreDocument*>(s->widget()) : nullptr;
    // Only a maximised document adds its name, giving "Titre - [plan.ext]"; otherwise its own
    // title bar shows it. While the offer of the last file stands and no document is open, the
    // caption is left as ProposerDernierFichier wrote it.
    if (doc && s->isMaximized())
        titre += " - [" + ExtractFileName(doc->Caption()) + "]";
    else if (m_offreAffichee && m_premierClic && Documents().empty())
        return;
    setWindowTitle(QString::fromStdString(titre));
}

void TCadreMDI::ProposerDernierFichier()
{
    std::error_code ec;
    const std::string& dernier = (*m_recents)[0];
    // With the error code given, a path that can't be read counts as no file instead of throwing
    // during start-up.
    if (m_premierClic && !dernier.empty() && std::filesystem::is_regular_file(dernier, ec)) {
        m_offreAffichee = true;
        std::string titre = "Cliquer dans la fenêtre pour ouvrir le dernier fichier: " + dernier;
        // The cut is made on whole characters, because cutting the UTF-8 bytes could split an
        // accented letter. A limit of 7 would leave "Cliquer"; a limit of 0 means no cut.
        if (m_longueurOffre > 0) {
            const std::u32string caracteres = platform::Utf8VersUtf32(titre);
            if (caracteres.size() > m_longueurOffre)
                titre = platform::Utf32VersUtf8(caracteres.substr(0, m_longueurOffre));
        }
        setWindowTitle(QString::fromStdString(titre));
    }
}

// ---- Recent files

void TCadreMDI::DefinirFichiersRecents(TListeRecents* liste, const std::array<std::string, 3>& nomsItems)
{
    // Only the pointer is kept, so a list given here must live as long as the frame uses it. Null
    // goes back to the frame's own list.
    m_recents = liste ? liste : &m_recentsPropres;
    m_nomsRecents = nomsItems;
}

void TCadreMDI::AjouterFichier(const std::string& chemin)
{
    AjouterFichierRecent(*m_recents, chemin);
    ListerFichier();
}

void TCadreMDI::OuvrirFichierRecent(int numero)
{
    if (numero < 1 || numero > 3)
        return;
    // Numbers 1 to 3 become indexes 0 to 2. The path is copied because opening the file may lead
    // to AjouterFichier, which changes the list it comes from. A file that no longer exists is
    // passed over without a message.
    const std::string chemin = (*m_recents)[static_cast<size_t>(numero - 1)];
    if (!chemin.empty() && FichierExiste(chemin))
        OuvrirRecentExistant(chemin);
}

void TCadreMDI::ListerFichier()
{
    ListerFichiersRecents(m_manager, {Item(m_nomsRecents[0]), Item(m_nomsRecents[1]), Item(m_nomsRecents[2])},
                          *m_recents);
}

// ---- Window menu

namespace {

// The windows that cascading and tiling arrange: those shown and not minimised.
std::vector<QMdiSubWindow*> FenetresAArranger(const QMdiArea& zone, QMdiArea::WindowOrder ordre)
{
    std::vector<QMdiSubWindow*> fenetres;
    for (QMdiSubWindow* s : zone.subWindowList(ordre))
        if (s->isVisible() && !s->isMinimized())
            fenetres.push_back(s);
    return fenetres;
}

} // namespace

void TCadreMDI::Cascade()
{
    // Stacking order runs from the back to the front. Raising the windows in that order keeps them
    // stacked as they were, each one over the previous.
    const std::vector<QMdiSubWindow*> fenetres = FenetresAArranger(*m_zone, QMdiArea::StackingOrder);
    if (fenetres.empty())
        return;
    // Each window keeps three quarters of the area, as desktop MDI programs
    // cascade, so that a cascaded drawing is still one to work in; each one
    // steps down by a title bar, and the steps start again at the corner when
    // the next one would leave the area.
    const QRect zone = m_zone->viewport()->rect();
    // An area of 1000 by 800 gives windows of 750 by 600. Small areas have a floor: at 240 wide
    // the window takes 200 rather than 180, and at 150 wide it takes the whole width.
    const QSize taille(std::max(zone.width() * 3 / 4, std::min(zone.width(), 200)),
                       std::max(zone.height() * 3 / 4, std::min(zone.height(), 150)));
    // The floor of 8 also keeps the divisions below away from zero, whatever height the style
    // reports.
    const int pas = std::max(8, fenetres.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr,
                                                                       fenetres.front()) + 4);
    // In an area of 1000 by 800 with steps of 28, the free space is 250 by 200: 8 steps fit across
    // and 7 down, so there are 8 places. The ninth window has k = 0 and starts again at the
    // corner.
    const int places = 1 + std::max(0, std::min((zone.width() - taille.width()) / pas,
                                                 (zone.height() - taille.height()) / pas));
    for (size_t i = 0; i < fenetres.size(); ++i) {
        QMdiSubWindow* s = fenetres[i];
        // A maximised window is restored first, otherwise it would not take the geometry set
        // below.
        if (s->isMaximized())
            s->showNormal();
        const int k = static_cast<int>(i) % places;
        s->setGeometry(QRect(zone.topLeft() + QPoint(k * pas, k * pas), taille));
        s->raise();
    }
    // The active window stays the active one, in front.
    if (QMdiSubWindow* actif = m_zone->activeSubWindow())
        actif->raise();
}

void TCadreMDI::Tuiler(bool cote)
{
    const std::vector<QMdiSubWindow*> fenetres = FenetresAArranger(*m_zone, QMdiArea::CreationOrder);
    if (fenetres.empty())
        return;
    // The minimised windows keep a row along the bottom.
    bool icones = false;
    // The full list is searched here because the windows to arrange were chosen without the
    // minimised ones.
    for (QMdiSubWindow* s : m_zone->subWindowList())
        icones |= s->isMinimized();
    QRect zone = m_zone->viewport()->rect();
    if (icones)
        zone.setBottom(zone.bottom() - 30);
    const int n = static_cast<int>(fenetres.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* s = fenetres[static_cast<size_t>(i)];
        if (s->isMaximized())
            s->showNormal();
        QRect r;
        if (cote) {
            // Both edges are computed from the whole width, so rounding leaves no gap between
            // neighbours. Three windows in 1000 pixels get edges 0, 333, 666 and 1000; three fixed
            // widths of 333 would leave one pixel bare.
            const int x0 = zone.left() + zone.width() * i / n, x1 = zone.left() + zone.width() * (i + 1) / n;
            r = QRect(x0, zone.top(), x1 - x0, zone.height());
        } else {
            const int y0 = zone.top() + zone.height() * i / n, y1 = zone.top() + zone.height() * (i + 1) / n;
            r = QRect(zone.left(), y0, zone.width(), y1 - y0);
        }
        s->setGeometry(r);
    }
}

bool TCadreMDI::CommandeFichier(int tag, const std::array<int, 5>& tags)
{
    // The positions in tags are fixed: quit, save all, close the active document, close all,
    // printer set-up. A negative tag is refused even if the table holds the same value, so a
    // program can mark a command it lacks with -1.
    const auto i = std::find(tags.begin(), tags.end(), tag);
    if (tag < 0 || i == tags.end())
        return false;
    // Quitting is handled before the document test because it must work with no document open.
    // close() goes through closeEvent, so the documents are still asked.
    if (i == tags.begin()) {
        close();
        return true;
    }
    // The command belongs to this group even when there is nothing to act on; returning false
    // would send the caller looking for another handler.
    if (!DocumentActif())
        return true;
    switch (i - tags.begin()) {
    case 1: SauverTous(); break;
    case 2: FermerActif(); break;
    case 3: FermerTous(); break;
    default: ConfigurerImprimante(this); break;
    }
    return true;
}

bool TCadreMDI::CommandeFenetre(int tag, const std::array<int, 5>& tags)
{
    // A switch rather than a table of member pointers: GCC's bound check of
    // such a table misreads its index at -O0 in the sanitizer build.
    for (size_t i = 0; i < tags.size(); ++i) {
        // Positions in tags stand for cascade, side by side, one above the other, icons in a row
        // and minimise all. The first position holding the tag is the one carried out.
        if (tags[i] != tag)
            continue;
        switch (i) {
        case 0: Cascade(); break;
        case 1: MosaiqueVerticale(); break;
        case 2: MosaiqueHorizontale(); break;
        case 3: ReorganiserIcones(); break;
        default: ToutReduire(); break;
        }
        return true;
    }
    return false;
}

void TCadreMDI::MosaiqueVerticale()
{
    Tuiler(true);
}

void TCadreMDI::MosaiqueHorizontale()
{
    Tuiler(false);
}

void TCadreMDI::ReorganiserIcones()
{
    const QRect zone = m_zone->viewport()->rect();
    int x = zone.left();
    for (QMdiSubWindow* s : m_zone->subWindowList(QMdiArea::CreationOrder)) {
        if (!s->isMinimized())
            continue;
        const QSize t = s->size();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. In an area 600 high
        // starting at 0, bottom is 599 and an icon 30 high goes to 570, filling rows 570 to 599.
        s->move(x, zone.bottom() - t.height() + 1);
        x += t.width();
    }
}

void TCadreMDI::ToutReduire()
{
    auto fenetres = m_zone->subWindowList(QMdiArea::CreationOrder);
    for (auto it = fenetres.rbegin(); it != fenetres.rend(); ++it)
        (*it)->showMinimized();
}

void TCadreMDI::RemplirListeFenetres(TzbBarListItem* liste)
{
    if (!liste)
        return;
    std::vector<std::string> lignes;
    // Stays -1, no row selected, when no document is active.
    int actif = -1;
    const auto docs = Documents();
    for (size_t i = 0; i < docs.size(); ++i) {
        lignes.push_back(docs[i]->Caption());
        if (docs[i] == DocumentActif())
            actif = static_cast<int>(i);
    }
    liste->SetItems(lignes);
    liste->SetItemIndex(actif);
}

void TCadreMDI::ChoisirFenetre(TzbBarListItem* liste)
{
    if (!liste)
        return;
    const auto docs = Documents();
    const int i = liste->ItemIndex();
    // The list may have been filled before a document closed, so the row is checked against the
    // documents open now.
    if (i >= 0 && i < static_cast<int>(docs.size()))
        Activer(docs[static_cast<size_t>(i)]);
}

// ---- Palettes

void TCadreMDI::SetPaletteVisible(bool visible, int nbBarres)
{
    if (!m_manager)
        return;
    // The bars are laid out once for the whole change. Only the first nbBarres bars in the
    // manager's order are touched, or fewer when the manager holds fewer; those after them keep
    // their state.
    m_manager->SetLockUpdate(true);
    for (int i = 0; i < nbBarres && i < m_manager->Bars()->Count(); ++i)
        m_manager->Bars()->GetItem(i)->SetVisible(visible);
    m_manager->SetLockUpdate(false);
}

void TCadreMDI::ResetPalette()
{
    // Only the bars' sections go: a program may keep its options and its
    // dialogs' values in the same file.
    if (m_manager)
        m_manager->EraseFromIniFile(m_fichierBarres);
    // Also on a first run, when no layout file exists yet: writing one at exit
    // would undo the reset.
    m_barreASauver = false;
    // If the user stays in the program, the flag cleared above still holds, so the reset takes
    // effect at the next start whichever answer is given.
    if (Question("Les palettes seront initialisées lors du prochain\nlancement du logiciel.\n\n"
                 "Voulez vous quitter maintenant ?"))
        close();
}

bool TCadreMDI::CommandePalettes(int tag, const std::array<int, 3>& tags, int nbBarres)
{
    if (tag == tags[0])
        SetPaletteVisible(true, nbBarres);
    else if (tag == tags[1])
        ResetPalette();
    else if (tag == tags[2])
        Personnaliser();
    else
        return false;
    return true;
}

void TCadreMDI::Personnaliser()
{
    if (m_manager)
        m_manager->Customizing(true);
}

void TCadreMDI::ChangerHint(bool afficher)
{
    if (m_manager)
        m_manager->SetShowHint(afficher);
}

void TCadreMDI::SauverBarres()
{
    // Nothing is written without bars, after ResetPalette or without a file name. A write error is
    // told to the user and goes no further, so TerminerCadre can still write the options.
    if (m_manager && m_barreASauver && !m_fichierBarres.empty()) {
        try {
            m_manager->SaveToIniFile(m_fichierBarres);
        } catch (const std::exception& e) {
            platform::MessageAvertissement(e.what());
        }
    }
}

// ---- Items

void TCadreMDI::ShowItemsBase(bool enabled, const std::set<std::string>& toujours, const std::string& listeFenetres,
                              const std::function<int(TzbBarItem*)>& regle)
{
    if (!m_manager)
        return;
    m_manager->SetLockUpdate(true);
    for (int i = 0; i < m_manager->ItemCount(); ++i) {
        TzbBarItem* item = m_manager->Items(i);
        const bool bouton = dynamic_cast<TzbBarButton*>(item) != nullptr;
        // Lists and in-bar edits and combos follow like the lists.
        const bool liste = dynamic_cast<TzbBarListItem*>(item) || dynamic_cast<TzbBarWindowItem*>(item);
        if (!bouton && !liste)
            continue;
        // The state is settled in layers. An item of toujours, or the window list, is enabled;
        // otherwise regle decides with 0 or 1, and a negative result keeps the general state. With
        // enabled false, a rule giving 1 enables the item and -1 leaves it disabled.
        bool e = enabled;
        if (toujours.count(item->Name()) || item->Name() == listeFenetres)
            e = true;
        else if (regle) {
            const int r = regle(item);
            if (r >= 0)
                e = r != 0;
        }
        // This comes after the rules because a program that is not installed can't be started,
        // even from an item listed in toujours. The hint then says so; the one stored at
        // declaration comes back once the program is found.
        if (auto f = m_programmesFreres.find(item->Name()); f != m_programmesFreres.end()) {
            const bool present = ProgrammeFrerePresent(f->second.titre);
            e = e && present;
            item->SetHint(present ? f->second.hint : NomProgrammeFrere(f->second.titre) + " n'est pas installé");
        }
        item->SetEnabled(e);
    }
    // Placed after the loop so that the states just given to the items don't overwrite what it
    // sets on the recent files.
    ListerFichier();
    m_manager->SetLockUpdate(false);
}

void TCadreMDI::DeclarerProgrammeFrere(const std::string& item, const std::string& titre)
{
    const TzbBarItem* i = Item(item);
    // Keeps the item's original hint, which ShowItemsBase replaces while the program is absent.
    // Declare it after the bars are built and before the first ShowItemsBase, or the hint stored
    // is empty or already replaced.
    m_programmesFreres[item] = {titre, i ? i->Hint() : std::string()};
}

bool TCadreMDI::CommandeOutils(int tag)
{
    // The tools common to the programs come first; a sibling program is then recognised by the tag
    // of its declared item. False leaves the tag to the caller.
    if (CommandeOutilsCommune(this, m_titre, tag))
        return true;
    for (const auto& [nom, frere] : m_programmesFreres)
        if (const TzbBarItem* i = Item(nom); i && i->Tag() == tag) {
            LancerProgrammeFrere(frere.titre);
            return true;
        }
    return false;
}

void TCadreMDI::ReleverTousLesBouton()
{
    if (!m_manager)
        return;
    // Only group 1 is released, the same group that EnfoncerBoutonOutil presses; buttons of other
    // groups keep their state.
    for (int i = 0; i < m_manager->ItemCount(); ++i)
        if (auto* b = dynamic_cast<TzbBarButton*>(m_manager->Items(i)); b && b->GroupIndex() == 1)
            b->SetDown(false);
}

void TCadreMDI::EnfoncerBoutonOutil(int tag)
{
    if (!m_manager)
        return;
    m_manager->SetLockUpdate(true);
    for (int i = 0; i < m_manager->ItemCount(); ++i)
        if (auto* b = dynamic_cast<TzbBarButton*>(m_manager->Items(i)); b && b->GroupIndex() == 1)
            b->SetDown(b->Tag() == tag);
    m_manager->SetLockUpdate(false);
}

void TCadreMDI::AfficherPopup(const std::string& nom, const QPoint& global, bool depuisCurseur)
{
    if (!m_manager)
        return;
    for (int i = 0; i < m_manager->PopupMenuCount(); ++i)
        if (TzbBarPopupMenu* m = m_manager->PopupMenus(i); m && m->Name() == nom) {
            // The point is in screen coordinates and is ignored when the menu opens at the cursor.
            // An unknown menu name opens nothing.
            if (depuisCurseur)
                m->PopupFromCursorPos();
            else
                m->Popup(global.x(), global.y());
            return;
        }
}

QToolButton* TCadreMDI::AjouterBoutonUnite(const std::string& hintUnite, std::function<void()> unite)
{
    auto* b = new QToolButton(m_statut);
    b->setObjectName(QStringLiteral("SB250"));
    b->setText(QStringLiteral("U"));
    b->setToolTip(QString::fromStdString(hintUnite));
    b->setFixedSize(18, 19);
    b->setAutoRaise(true);
    // Without this, a click on the button could take the keyboard away from the drawing.
    b->setFocusPolicy(Qt::NoFocus);
    m_statut->AjouterWidget(b);
    connect(b, &QToolButton::clicked, this, std::move(unite));
    return b;
}

TCadreMDI::TStatutEditeur TCadreMDI::CreerStatutEditeur(const std::string& hintUnite, int message,
                                                          std::function<void()> unite,
                                                          std::function<void(Qt::MouseButton, const QPoint&)> position)
{
    TStatutEditeur r{};
    r.SB250 = AjouterBoutonUnite(hintUnite, std::move(unite));
    r.Pan0 = m_statut->AjouterPanneau(0, 88);
    r.Pan1 = m_statut->AjouterPanneau(1, 88);
    r.Pan2 = m_statut->AjouterPanneau(message, 0);
    // The message panel has the rank chosen by the caller, while ranks 0 and 1 are fixed for the
    // two panels whose clicks lead to position.
    m_statut->SetPanneauMessage(message);
    m_statut->SetDelaiMessage(1000);
    connect(m_statut, &TLigneStatut::panneauAppuye, this,
            [position = std::move(position)](int n, Qt::MouseButton b, const QPoint& g) {
                if (n == 0 || n == 1)
                    position(b, g);
            });
    return r;
}

// ---- Autosave

void TCadreMDI::ReglerAutosauvegarde(bool actif, int minutes)
{
    // A setting of 0 or less counts as one minute: 0 gives 60000 ms and 5 gives 300000 ms.
    Timer2->setInterval(std::max(1, minutes) * 60000);
    if (actif)
        Timer2->start();
    else
        Timer2->stop();
}

void TCadreMDI::Timer2Timer(bool confirmer)
{
    TFenetreDocument* doc = DocumentActif();
    // The question and the save can each run an event loop of their own, in which the timer fires
    // again. The two flags make such a nested tick return at once instead of asking or saving
    // twice.
    if (!doc || m_fenetreTimer2Active || m_autosauvegardeEnCours)
        return;
    // A save-as dialog of an untitled document, or any other dialog, is still
    // open: asking again would stack dialogs on top of the user's work.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    // A document in the middle of an operation is not saved now; the next tick tries again.
    if (doc->OperationOuverte())
        return;
    // The document can be destroyed while the question is on screen. The guarded pointer then
    // becomes null and the save is skipped.
    QPointer<TFenetreDocument> garde(doc);
    if (!confirmer) {
        m_autosauvegardeEnCours = true;
        doc->Sauver();
        m_autosauvegardeEnCours = false;
        return;
    }
    // Asked only when there is something to save; the mode without confirmation leaves that to
    // Sauver.
    if (!doc->Modifie())
        return;
    m_fenetreTimer2Active = true;
    const bool oui = Question("Enregistrer automatiquement le fichier:\n" + doc->Chemin() + " ?");
    m_fenetreTimer2Active = false;
    if (oui && garde) {
        m_autosauvegardeEnCours = true;
        garde->Sauver();
        m_autosauvegardeEnCours = false;
    }
}

// ---- Closing

void TCadreMDI::closeEvent(QCloseEvent* e)
{
    // Every document is asked, the last created first, before anything closes. One refusal cancels
    // the whole closing, and the documents that had already agreed stay open. Those that can close
    // without a question are not asked.
    const auto docs = Documents();
    for (auto it = docs.rbegin(); it != docs.rend(); ++it)
        if (!(*it)->FermeSansQuestion() && !(*it)->FermetureAcceptee()) {
            e->ignore();
            return;
        }
    FormClose();
    e->accept();
}

void TCadreMDI::FormClose()
{
    // The panels may be null when the program's status line has none, hence the test.
    for (QLabel* p : {Pan0, Pan1})
        if (p)
            p->clear();
}
