/*
 * Runs a modeless window that collects coloured text lines, saves or copies them and passes a
 * clicked line to a linked window, next to helpers that insert formatted lines into a rich-text
 * document. Lines enter through Texte or Inserer and are stored in the list RE, after which a
 * deferred call scrolls to the end; saving, copying and the line accessors read them back from
 * RE->Lignes(). A registry of live journals, joined in the constructor and left in the destructor,
 * lets a dying click receiver clear the Child pointers aimed at it.
 */
#include "primitives/widgets/dialjournal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "foundation/EditeurExterne.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "platform/BoiteMessage.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Erreurs.h"
#include "platform/ProgrammeCourant.h"
#include "platform/StringList.h"
#include "primitives/widgets/FenetresProgramme.h"
#include "primitives/widgets/MaColorDialog.h"

std::string TexteCommun;

namespace {

// Every journal alive, so that a vanishing document window can be unlinked.
std::vector<TJournal*>& Journaux()
{
    // The static sits inside the function so that it is built at the first call, whatever the
    // order in which other files' globals are initialised.
    static std::vector<TJournal*> journaux;
    return journaux;
}

// The style is a set of bits tested one by one: fsBold | fsItalic gives bold italic text, and 0
// gives plain text.
QTextCharFormat FormatLigne(int32_t couleur, uint8_t style)
{
    QTextCharFormat f;
    f.setForeground(VersQColor(couleur));
    f.setFontWeight(style & fsBold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(style & fsItalic);
    f.setFontUnderline(style & fsUnderline);
    f.setFontStrikeOut(style & fsStrikeOut);
    return f;
}

} // namespace

IClicJournal::~IClicJournal()
{
    // Only the address is compared. When this base destructor runs, the derived window is already
    // destroyed, so nothing of it may be called here.
    for (TJournal* j : Journaux())
        if (j->Child == this)
            j->Child = nullptr;
}

// ---- Rich edit lines

int RE_NombreLignes(const QTextDocument* doc)
{
    // A document has at least one block, so an empty one counts 0 lines; after three insertions it
    // has four blocks and the count is 3.
    return doc->blockCount() - 1;
}

int RE_NombreLignes(const QTextEdit* re)
{
    return RE_NombreLignes(re->document());
}

void RE_Inserer(QTextEdit* re, int index, const std::string& s, int32_t couleur, uint8_t style)
{
    RE_Inserer(re->document(), index, s, couleur, style);
}

void RE_Inserer(QTextDocument* doc, int index, const std::string& s, int32_t couleur, uint8_t style)
{
    // The upper bound is the number of the trailing empty block. With 3 lines, index 9 becomes 3
    // and the new line goes just before that block; a negative index becomes 0.
    index = std::clamp(index, 0, RE_NombreLignes(doc));
    // Split before the line: it moves down whole with its own format, and the
    // emptied block takes the new line.
    const QTextBlock bloc = doc->findBlockByNumber(index);
    QTextCursor c(bloc);
    c.insertBlock(bloc.blockFormat(), bloc.charFormat());
    // After the split the cursor stands at the start of the line that moved down. Without this
    // step back the new text would be joined to the front of that line.
    c.movePosition(QTextCursor::PreviousBlock);
    const QTextCharFormat f = FormatLigne(couleur, style);
    // The block gets the format as well as the text, so an empty string still leaves a line of the
    // requested style.
    c.setBlockCharFormat(f);
    c.insertText(QString::fromStdString(s), f);
}

// Appends by inserting before the trailing empty block, which therefore stays last and keeps the
// line count right.
void RE_Texte(QTextEdit* re, const std::string& s, int32_t couleur, uint8_t style)
{
    RE_Inserer(re, RE_NombreLignes(re), s, couleur, style);
}

void RE_SetEnTete(QTextEdit* re, const std::string& s1, const std::string& s2)
{
    RE_Texte(re, s1, 0, 0);
    RE_Texte(re, s2, 0, 0);
    RE_Texte(re, DateDeCreation(), 0, 0);
}

void RE_LigneVide(QTextEdit* re)
{
    RE_Texte(re, "", 0, 0);
}

// ---- TJournal

TJournal::TJournal(QWidget* parent) : QWidget(parent, GenreFenetreSecondaire)
{
    setObjectName(QStringLiteral("Journal"));
    setWindowTitle(QStringLiteral("Journal"));
    // A journal left open does not keep the program running once its frame
    // has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    Journaux().push_back(this);

    RE = new TListeJournal(this);
    RE->ApresClic = [this](const QPoint& pos) { ClicLigne(pos); };
    RE->setObjectName(QStringLiteral("RE"));
    RE->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long lines wrap: the list scrolls only vertically.
    RE->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list has the keyboard focus most of the time and may keep a key for itself, so Escape is
    // caught on the list and its viewport before they handle it.
    RE->installEventFilter(this);
    RE->viewport()->installEventFilter(this);
    RE->move(8, 8);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto bouton = [this](const char* nom, const QString& texte, int x, int y, int l) {
        auto* b = new QPushButton(texte, Panel1);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(x, y, l, 25);
        return b;
    };
    BtnF = bouton("BtnF", QStringLiteral("&Fermer"), 0, 0, 80);
    BitBtn1 = bouton("BitBtn1", QStringLiteral("&Sauver"), 86, 0, 80);
    Button1 = bouton("Button1", QStringLiteral("RAZ"), 172, 0, 50);
    BitBtn2 = bouton("BitBtn2", QStringLiteral("&Copier tout"), 0, 30, 125);
    BitBtn3 = bouton("BitBtn3", QStringLiteral("&Copier sélection"), 131, 30, 140);
    BitBtn2->setToolTip(QStringLiteral("Copier dans le presse papier"));
    BitBtn3->setToolTip(QStringLiteral("Copier dans le presse papier"));
    CB1 = new QCheckBox(QStringLiteral("Tjs visible"), Panel1);
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setToolTip(QStringLiteral("Fenêtre toujours visible"));
    CB1->setGeometry(230, 3, 100, 20);
    // Just large enough for the controls: the second row ends at 30 + 25 = 55, and the check box
    // at 230 + 100 = 330.
    Panel1->resize(330, 55);

    connect(BtnF, &QPushButton::clicked, this, &QWidget::hide);
    connect(BitBtn1, &QPushButton::clicked, this, &TJournal::Sauver);
    connect(BitBtn2, &QPushButton::clicked, this, &TJournal::CopierTout);
    connect(BitBtn3, &QPushButton::clicked, this, &TJournal::CopierSelection);
    connect(Button1, &QPushButton::clicked, this, &TJournal::EffacerTout);
    connect(CB1, &QCheckBox::toggled, this, &TJournal::BasculerToujoursVisible);

    m_fichierJournal = DossierFichiersUtilisateur() + "journal.txt";
    // Both callbacks get a working default here and can be replaced from outside; Sauver also
    // copes with either being empty.
    Editeur = [] { return std::string("xdg-open"); };
    ChoisirFichier = [this](const std::string& propose) {
        const QString choisi = QFileDialog::getSaveFileName(this, QString(), QString::fromStdString(propose),
                                                            QStringLiteral("Fichiers texte (*.txt)"));
        return choisi.toStdString();
    };

    resize(367, 324);
    // Qt puts off the resize event of a window that is not shown yet, so the layout is done by
    // hand. RE and Panel1 must exist by now.
    Disposer();
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().width() - width() - 10, 10);
}

TJournal::~TJournal()
{
    auto& j = Journaux();
    j.erase(std::remove(j.begin(), j.end(), this), j.end());
}

void TJournal::Texte(const std::string& s, int32_t couleur, uint8_t style)
{
    RE->Ajouter(s, couleur, style);
    SuivreFin();
}

void TJournal::Inserer(size_t index, const std::string& s, int32_t couleur, uint8_t style)
{
    RE->Inserer(index, s, couleur, style);
    SuivreFin();
}

void TJournal::SuivreFin()
{
    // Once per burst of lines: an operation may write thousands of them, and
    // the list is laid out again for each scroll. The last line added by an
    // operation (its verdict) is what the user must see.
    if (m_finAttendue)
        return;
    m_finAttendue = true;
    // The zero delay runs the scroll once control is back in the event loop. With this as context,
    // the call is dropped if the journal is destroyed first. The flag is cleared before scrolling,
    // so later lines can ask for another scroll.
    QTimer::singleShot(0, this, [this] {
        m_finAttendue = false;
        AfficherFin();
    });
}

size_t TJournal::NombreLignes() const
{
    return RE->Lignes().Nombre();
}

// With 5 lines, indexes 0 to 4 give a copy of the stored text, while -1 and 5 give the empty text.
std::string TJournal::Ligne(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= NombreLignes())
        return {};
    return std::string(RE->Lignes().Texte(static_cast<size_t>(index)));
}

int32_t TJournal::CouleurLigne(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= NombreLignes())
        return CouleurJournalNoir;
    return RE->Lignes().Couleur(static_cast<size_t>(index));
}

uint8_t TJournal::StyleLigne(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= NombreLignes())
        return 0;
    return RE->Lignes().Style(static_cast<size_t>(index));
}

void TJournal::Afficher()
{
    // m_place is set before the attempt, so a first showing without a work area is not tried again
    // and the journal keeps the place given by its constructor.
    if (!m_place && !isVisible()) {
        m_place = true;
        PlacerDansLeCadre();
    }
    AfficherDevant(this);
    AfficherFin();
}

void TJournal::PlacerDansLeCadre()
{
    // The journal opens in the top-right corner of the frame's work area,
    // never over the frame's title bar and its buttons.
    const QRect zone = ZoneTravailCadre(this);
    if (zone.isEmpty())
        return;
    const QSize cadreJournal = frameGeometry().size();
    // QRect::right() is the last pixel inside, hence the + 1. A zone from 0 to 1279 and a journal
    // 400 wide give 1280 - 400 - 10 = 870; in a zone narrower than the journal, the left edge
    // wins.
    const int x = std::max(zone.left(), zone.right() + 1 - cadreJournal.width() - 10);
    const int y = zone.top() + 10;
    move(x, y);
}

void TJournal::EffacerTout()
{
    RE->Vider();
}

void TJournal::AfficherFin()
{
    RE->AllerALaFin();
}

// Builds the whole file in memory, writes it, and on failure asks once for another path. A
// redirected or chosen path replaces m_fichierJournal, so the next save starts from it.
void TJournal::Sauver()
{
    // A text for a person's editor: UTF-8, so the accents read right; each
    // line ended by CR LF.
    const TLignesJournal& l = RE->Lignes();
    // The size is added up first so that the buffer is allocated once: lines "ab" and "c" need 4 +
    // 3 = 7 bytes.
    size_t taille = 0;
    for (size_t i = 0; i < l.Nombre(); ++i)
        taille += l.Texte(i).size() + 2;
    std::string octets;
    octets.reserve(taille);
    for (size_t i = 0; i < l.Nombre(); ++i) {
        octets += l.Texte(i);
        octets += "\r\n";
    }
    // A folder that exists but is not the user's (an installed program's
    // folder) gets the journal in the suite's folder of the home instead.
    const std::string dossier = std::filesystem::path(m_fichierJournal).parent_path().string();
    // A folder that does not exist is not redirected here; it goes on to the write below and its
    // error handling.
    if (platform::DossierExiste(dossier) && !platform::DossierInscriptible(dossier))
        m_fichierJournal = DossierFichiersUtilisateur() + std::filesystem::path(m_fichierJournal).filename().string();
    try {
        platform::EcrireFichierAtomique(m_fichierJournal, octets);
    } catch (const platform::EFileError&) {
        const std::string choisi = ChoisirFichier ? ChoisirFichier("journal.txt") : std::string();
        if (!choisi.empty()) {
            m_fichierJournal = choisi;
            try {
                platform::EcrireFichierAtomique(m_fichierJournal, octets);
            } catch (const platform::EFileError& e) {
                // A second failure is told in a box and not asked about again.
                platform::MessageAvertissement(e.Message());
            }
        }
    }
    EditerFichier(Editeur ? Editeur() : std::string("xdg-open"), m_fichierJournal);
}

void TJournal::CopierTout()
{
    const TLignesJournal& l = RE->Lignes();
    size_t taille = 0;
    for (size_t i = 0; i < l.Nombre(); ++i)
        taille += l.Texte(i).size() + 1;
    std::string texte;
    texte.reserve(taille);
    for (size_t i = 0; i < l.Nombre(); ++i) {
        texte += l.Texte(i);
        // Each line ends with a lone CR here, unlike the CR LF of the saved file; this is the one
        // extra byte counted per line above.
        texte += '\r';
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(texte));
}

void TJournal::CopierSelection()
{
    RE->copy();
}

void TJournal::BasculerToujoursVisible(bool dessus)
{
    // Read before the flag changes, since the change hides the window. A journal that was hidden
    // stays hidden.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, dessus);
    if (visible)
        show(); // changing the flags hides the window
}

void TJournal::ClicLigne(const QPoint& pos)
{
    const size_t index = RE->PositionAuPoint(pos).Ligne;
    if (index >= NombreLignes())
        return;
    // Set even when no window is linked. The receiver gets a reference to this global, so it must
    // copy the text if it needs it after the next click.
    TexteCommun = RE->Lignes().Texte(index);
    if (Child)
        Child->ClickDansJournal(TexteCommun);
}

bool TJournal::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Nothing is interrupted here: the running computation stops only when it looks at this
        // flag itself.
        ArretCalcul = true;
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Catches Escape when the focus is on a button or the check box, which normally leave that key to
// their parent.
void TJournal::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        ArretCalcul = true;
        return;
    }
    QWidget::keyPressEvent(e);
}

void TJournal::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Disposer();
}

void TJournal::Disposer()
{
    const int l = width() - 2 * RE->x();
    // The 24 pixels are three gaps of 8: above the list, between list and panel, and below the
    // panel. At 367 by 324 the list is 351 by 245 and the panel sits at y 261. The std::max calls
    // below keep a very small window from giving a negative size.
    const int h = height() - Panel1->height() - 24;
    RE->resize(std::max(l, 0), std::max(h, 0));
    Panel1->move((width() - Panel1->width()) / 2, RE->y() + RE->height() + 8);
}
