#pragma once
// Texts a dialog cuts. Each label's, check box's, radio button's, group box
// title's and button's text is measured against the room its control has on
// screen, inside every parent up to the window, on every page of every tab
// control; a text control covered by a sibling, an edit or a list too low
// for its font and a tab row narrower than its tabs (scroll arrows over the
// last captions) are cut as well. The titles of tables are measured in their
// columns: a header's sections (which the header ends with "…" when short)
// and a table's fixed title cells (neither selected nor edited). The dialogs are measured at the application
// font they were made with: the default one and a larger one, as a desktop
// with a larger font gives them. Each page is also saved as a picture beside
// the build (sorties_tests/dialogues/...) for a person to look at.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionHeader>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "primitives/widgets/FenetresProgramme.h"
#include "support/ComparaisonImages.h"

namespace essai {

struct TTexteCoupe {
    std::string Page;     // the tab pages shown, "" on a dialog without tabs
    std::string Controle; // class and object name
    std::string Texte;
    std::string Raison;   // what is short: "largeur 120 < 143" ...
};

inline std::string Decrire(const std::vector<TTexteCoupe>& coupes)
{
    std::ostringstream s;
    for (const TTexteCoupe& c : coupes)
        s << "\n  [" << c.Page << "] " << c.Controle << " \"" << c.Texte << "\": " << c.Raison;
    return s.str();
}

namespace detail {

// The part of w that shows: its rectangle cut by each parent up to the
// window. Inside a scrolled area the content may run beyond the viewport on
// purpose, so the cutting stops there.
inline QSize PartVisible(const QWidget* w, const QWidget* fenetre)
{
    QRect r = w->rect();
    const QWidget* enfant = w;
    for (const QWidget* p = w->parentWidget(); p && enfant != fenetre; enfant = p, p = p->parentWidget()) {
        if (auto* zone = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); zone && zone->viewport() == p)
            break;
        r = r.translated(enfant->pos()) & p->rect();
    }
    return r.isValid() ? r.size() : QSize(0, 0);
}

inline QString SansMnemonique(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

// The longest line of the text in w's font.
inline int LargeurTexte(const QWidget* w, const QString& texte)
{
    int l = 0;
    for (const QString& ligne : texte.split(QLatin1Char('\n')))
        l = std::max(l, w->fontMetrics().horizontalAdvance(ligne));
    return l;
}

// The size the control needs to show its text whole; empty when it shows no
// text of its own to measure.
inline QSize Besoin(QWidget* w, QString& texte)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        texte = l->text();
        if (texte.trimmed().isEmpty() || l->hasScaledContents())
            return {};
        if (l->wordWrap())
            return QSize(0, l->heightForWidth(l->width()));
        return l->sizeHint();
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        texte = static_cast<QAbstractButton*>(w)->text();
        return texte.isEmpty() ? QSize() : w->sizeHint();
    }
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        texte = b->text();
        auto* outil = qobject_cast<QToolButton*>(w);
        if (texte.isEmpty() || (outil && outil->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull()))
            return {};
        // The text and its icon inside the button's frame (a few pixels each
        // side), not the style's preferred width.
        int l = LargeurTexte(w, SansMnemonique(texte)) + 6;
        if (!b->icon().isNull())
            l += b->iconSize().width() + 4;
        return QSize(l, w->fontMetrics().height());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        texte = g->title();
        if (texte.isEmpty())
            return {};
        return QSize(LargeurTexte(w, SansMnemonique(texte)) + 8, 0);
    }
    if (auto* onglets = qobject_cast<QTabBar*>(w)) {
        // Every tab's caption side by side: narrower, the bar scrolls and its
        // arrows cover the last ones. In height, whole as any other control.
        for (int i = 0; i < onglets->count(); ++i)
            if (onglets->isTabVisible(i))
                texte += (texte.isEmpty() ? QString() : QStringLiteral(" | ")) + SansMnemonique(onglets->tabText(i));
        return texte.isEmpty() ? QSize() : QSize(onglets->sizeHint().width(), onglets->height() - 1);
    }
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
        // Only the height: a line of the font inside the frame.
        texte = qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text()
                                              : static_cast<QComboBox*>(w)->currentText();
        return QSize(0, w->fontMetrics().height() + 2);
    }
    return {};
}

inline std::string NomControle(const QWidget* w)
{
    return std::string(w->metaObject()->className()) + (w->objectName().isEmpty() ? "" : " " + w->objectName().toStdString());
}

// A sibling painted over part of w (later siblings paint over earlier ones).
inline const QWidget* Recouvrant(const QWidget* w, const QWidget* fenetre)
{
    const QWidget* p = w->parentWidget();
    if (!p || w == fenetre)
        return nullptr;
    const QObjectList& freres = p->children();
    bool apres = false;
    for (const QObject* o : freres) {
        if (o == w) {
            apres = true;
            continue;
        }
        auto* f = qobject_cast<const QWidget*>(o);
        if (!apres || !f || f->isWindow() || !f->isVisibleTo(fenetre))
            continue;
        const QRect commun = f->geometry() & w->geometry();
        if (commun.width() > 2 && commun.height() > 2)
            return f;
    }
    return nullptr;
}

// Each title of a header, measured against the room its section leaves for
// the label (the style's margins and sort arrow taken off).
inline void MesurerEntete(const QHeaderView& h, std::vector<std::pair<QString, std::string>>& courts)
{
    const QAbstractItemModel* modele = h.model();
    if (!modele)
        return;
    const bool horizontal = h.orientation() == Qt::Horizontal;
    for (int i = 0; i < h.count(); ++i) {
        if (h.isSectionHidden(i) || h.sectionSize(i) == 0)
            continue;
        const QString texte = modele->headerData(i, h.orientation(), Qt::DisplayRole).toString();
        if (texte.isEmpty())
            continue;
        QStyleOptionHeader o;
        o.initFrom(&h);
        o.section = i;
        o.text = texte;
        o.orientation = h.orientation();
        o.textAlignment = h.defaultAlignment();
        o.rect = horizontal ? QRect(0, 0, h.sectionSize(i), h.height()) : QRect(0, 0, h.width(), h.sectionSize(i));
        if (h.isSortIndicatorShown() && h.sortIndicatorSection() == i)
            o.sortIndicator = QStyleOptionHeader::SortDown;
        const QRect libelle = h.style()->subElementRect(QStyle::SE_HeaderLabel, &o, &h);
        const int largeur = h.fontMetrics().horizontalAdvance(texte);
        const int hauteur = h.fontMetrics().height();
        if (largeur > libelle.width())
            courts.push_back({texte, "largeur " + std::to_string(libelle.width()) + " < " + std::to_string(largeur)});
        else if (hauteur > libelle.height())
            courts.push_back({texte, "hauteur " + std::to_string(libelle.height()) + " < " + std::to_string(hauteur)});
    }
}

// The fixed title cells of a table, in their cells: the cells it neither
// selects nor edits, drawn by the style's item delegate (its focus margin and
// one more pixel each side).
inline void MesurerTitresGrille(const QTableWidget& t, std::vector<std::pair<QString, std::string>>& courts)
{
    const int grillage = t.showGrid() ? 1 : 0;
    const int marge = t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1;
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c) {
            const QTableWidgetItem* it = t.item(r, c);
            if (!it || it->text().isEmpty() || t.isColumnHidden(c) || t.isRowHidden(r))
                continue;
            if (it->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable))
                continue;
            const QFontMetrics fm(it->data(Qt::FontRole).isValid() ? it->font() : t.font());
            const int besoin = fm.horizontalAdvance(it->text()) + 2 * marge + grillage;
            if (besoin > t.columnWidth(c))
                courts.push_back({it->text(), "largeur " + std::to_string(t.columnWidth(c)) + " < " + std::to_string(besoin)});
            else if (fm.height() + grillage > t.rowHeight(r))
                courts.push_back({it->text(), "hauteur " + std::to_string(t.rowHeight(r)) + " < "
                                                  + std::to_string(fm.height() + grillage)});
        }
}

inline void Mesurer(QDialog& d, const std::string& page, std::vector<TTexteCoupe>& coupes,
                    std::set<std::string>& vus)
{
    for (QAbstractItemView* v : d.findChildren<QAbstractItemView*>()) {
        if (!v->isVisibleTo(&d))
            continue;
        std::vector<std::pair<QString, std::string>> courts;
        for (const QHeaderView* h : v->findChildren<QHeaderView*>())
            if (h->parentWidget() == v && h->isVisibleTo(&d))
                MesurerEntete(*h, courts);
        if (auto* t = qobject_cast<QTableWidget*>(v))
            MesurerTitresGrille(*t, courts);
        for (const auto& [texte, raison] : courts)
            if (vus.insert(NomControle(v) + texte.toStdString()).second)
                coupes.push_back({page, NomControle(v) + " (titre)", texte.toStdString(), raison});
    }
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&d))
            continue;
        QString texte;
        const QSize besoin = Besoin(w, texte);
        const QSize place = PartVisible(w, &d);
        std::string raison;
        if (!besoin.isValid()) {
            // Any other control, a frame included: whole inside the window,
            // not a stray edge of it showing at a border.
            if (place.width() < w->width() - 1 || place.height() < w->height() - 1)
                raison = "bord coupé: " + std::to_string(place.width()) + "x" + std::to_string(place.height()) + " de "
                         + std::to_string(w->width()) + "x" + std::to_string(w->height());
        } else if (besoin.width() > place.width())
            raison = "largeur " + std::to_string(place.width()) + " < " + std::to_string(besoin.width());
        else if (besoin.height() > place.height())
            raison = "hauteur " + std::to_string(place.height()) + " < " + std::to_string(besoin.height());
        else if (const QWidget* f = Recouvrant(w, &d))
            raison = "sous " + NomControle(f);
        if (raison.empty())
            continue;
        const std::string cle = NomControle(w) + texte.toStdString();
        if (vus.insert(cle).second)
            coupes.push_back({page, NomControle(w), texte.toStdString(), raison});
    }
}

// Every page of every tab control, tabs inside pages included.
inline void Parcourir(QDialog& d, const std::string& page, std::set<const QTabWidget*>& faits,
                      std::vector<TTexteCoupe>& coupes, std::set<std::string>& vus,
                      const std::function<void(const std::string&)>& photo)
{
    QApplication::processEvents();
    Mesurer(d, page, coupes, vus);
    photo(page);
    for (QTabWidget* t : d.findChildren<QTabWidget*>()) {
        if (faits.count(t) || !t->isVisibleTo(&d))
            continue;
        faits.insert(t);
        const int garde = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i == garde || !t->isTabVisible(i) || !t->isTabEnabled(i))
                continue;
            t->setCurrentIndex(i);
            Parcourir(d, (page.empty() ? "" : page + " > ") + t->tabText(i).toStdString(), faits, coupes, vus, photo);
        }
        t->setCurrentIndex(garde);
        QApplication::processEvents();
    }
}

} // namespace detail

// The texts the dialog cuts, shown as it opens and on each of its tab pages;
// the pictures go to sorties_tests/dialogues/<dossier>/<nom>[-page].png.
inline std::vector<TTexteCoupe> TextesCoupes(QDialog& d, const std::string& dossier, const std::string& nom)
{
    d.show();
    QApplication::processEvents();
    std::vector<TTexteCoupe> coupes;
    // The caption, written by the window manager in the title bar.
    if (const int besoin = LargeurPourTitre(&d); !d.windowTitle().isEmpty() && d.width() < besoin)
        coupes.push_back({"", "(titre)", d.windowTitle().toStdString(),
                          "largeur " + std::to_string(d.width()) + " < " + std::to_string(besoin)});
    std::set<std::string> vus;
    std::set<const QTabWidget*> faits;
    int n = 0;
    const QString sortie = DossierSortie("dialogues/" + dossier);
    detail::Parcourir(d, "", faits, coupes, vus, [&](const std::string&) {
        const QString fichier = QString::fromStdString(nom) + (n ? QStringLiteral("-%1").arg(n) : QString()) + ".png";
        d.grab().save(sortie + "/" + fichier);
        ++n;
    });
    return coupes;
}

// The application font while it lives: the default one (taille 0) or one
// that many points larger.
class TPoliceApplication {
public:
    explicit TPoliceApplication(int points) : m_avant(QApplication::font())
    {
        if (points == 0)
            return;
        QFont f = m_avant;
        f.setPointSizeF(m_avant.pointSizeF() + points);
        QApplication::setFont(f);
    }
    ~TPoliceApplication() { QApplication::setFont(m_avant); }

private:
    QFont m_avant;
};

// The sizes of font every dialog is measured at: the default one, and a
// larger desktop font.
inline constexpr int TaillesPolice[] = {0, 3};

// A row of a program's table of dialogs: its name, and how a test opens it
// and hands it, open, to `mesurer` (made by hand or caught as a command of
// the window runs it).
using TMesure = std::function<void(QDialog&)>;
struct TCasDialogue {
    const char* Nom;
    std::function<void(const TMesure& mesurer)> Ouvrir;
};

// Every dialog of the table at each size of font: the texts it cuts, listed
// per dialog and size in the failure message.
inline void VerifierDialogues(const std::string& dossier, const std::vector<TCasDialogue>& table)
{
    // As the programs do from their start.
    GarderTitresEntiers();
    struct TFin {
        ~TFin() { GarderTitresEntiers(false); }
    } fin;
    for (const int points : TaillesPolice) {
        const TPoliceApplication police(points);
        for (const TCasDialogue& cas : table) {
            bool ouvert = false;
            cas.Ouvrir([&](QDialog& d) {
                ouvert = true;
                const std::string nom = std::string(cas.Nom) + (points ? "-grand" : "");
                const auto coupes = TextesCoupes(d, dossier, nom);
                EXPECT_TRUE(coupes.empty()) << cas.Nom << (points ? " (police agrandie)" : "") << Decrire(coupes);
                d.hide();
            });
            EXPECT_TRUE(ouvert) << cas.Nom << " did not open";
        }
    }
}

} // namespace essai
