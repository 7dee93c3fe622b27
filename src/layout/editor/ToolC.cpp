/*
 * Fills the component list from the attached document and turns clicks, keys and drags on it into
 * calls on the active layout window. Init sets the document and Remplir rebuilds the rows; m_liste
 * keeps the component pointers in row order, so a row number is also an index into it. Actions on
 * one component go through ComposantSelectionne, which rebuilds a stale list, and then check that
 * the active window shows the same document. The sort and filter buttons change Tri or Filtres,
 * then call Remplir.
 */
#include "layout/editor/ToolC.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>

#include "editing/Glisser.h"
#include "editing/PaletteListe.h"
#include "layout/editor/Child.h"
#include "layout/editor/Dial100.h"
#include "layout/model/Composant.h"
#include "layout/model/Typon.h"

TToolC* ToolC = nullptr;

TToolC::TToolC(QWidget* parent) : TFenetreOutil("ToolC", parent)
{
    setWindowTitle("Composants");
    SB2 = BoutonPalette("SB2", "A", "Trier par ordre alphébétique");
    SB3 = BoutonPalette("SB3", "#", "Trier par nb de pastilles");
    SB4 = BoutonPalette("SB4", "×", "Effacer les surbrillances");
    SB10 = BoutonPalette("SB10", "T", "Afficher tous les composants", true);
    const char* textes[] = {"1", "N", "Cu", "Co"};
    const char* noms[] = {"SB11", "SB12", "SB13", "SB14"};
    for (size_t i = 0; i < 4; ++i) {
        SB11_14[i] = BoutonPalette(noms[i], textes[i], "", true);
        // The four filter buttons share one handler, which reads the state of all four again.
        connect(SB11_14[i], &QToolButton::clicked, this, [this] { SB11Click(); });
    }
    LB = DisposerPalette(*this, {SB2, SB3, SB4, SB10, SB11_14[0], SB11_14[1], SB11_14[2], SB11_14[3]});
    // The right button highlights the entry's pads.
    LB->viewport()->installEventFilter(this);
    new TGlisserListe(
        LB,
        [this] {
            if (!SelectionValide())
                return false;
            ActiveChild()->PreparerGlisser();
            return true;
        },
        [this] { GlisserDepuisPalette(*LB, MimeComposant, [this] { LBEndDrag(); }); });
    connect(SB2, &QToolButton::clicked, this, [this] { SB2Click(); });
    connect(SB3, &QToolButton::clicked, this, [this] { SB3Click(); });
    connect(SB4, &QToolButton::clicked, this, [this] { SB4Click(); });
    connect(SB10, &QToolButton::clicked, this, [this] { SB10Click(); });
    connect(LB, &QListWidget::itemDoubleClicked, this, [this] { LBDblClick(); });
    resize(178, 100);
    // Must come after the buttons and LB are made, since Init enables the ones and clears the
    // other.
    Init(nullptr);
    ToolC = this;
}

TToolC::~TToolC()
{
    if (ToolC == this)
        ToolC = nullptr;
}

void TToolC::Init(TTypon* document)
{
    m_document = document;
    const bool actif = document != nullptr;
    for (QToolButton* b : {SB2, SB10, SB11_14[0], SB11_14[1], SB11_14[2], SB11_14[3]}) b->setEnabled(actif);
    if (actif) {
        Remplir();
    } else {
        LB->clear();
        m_liste.Clear();
    }
}

void TToolC::Remplir()
{
    LB->clear();
    m_liste.Clear();
    if (!m_document)
        return;
    const TListCom& l = m_document->LCom;
    for (int i = 0; i < l.Count(); ++i) {
        TComposant* c = l.GetComposant(i);
        if (!c)
            continue;
        const uint8_t p = c->Divers.Face;
        // A set filter hides. With Filtres[0] on, a component of one pad is left out whatever its
        // Face; a Face other than 0, 1 or 3 can be hidden by that pad test only.
        if ((Filtres[0] && c->LPa.Count() == 1) || (Filtres[1] && p == 3) || (Filtres[2] && p == 0)
            || (Filtres[3] && p == 1))
            continue;
        m_liste.Add(c);
    }
    // Sorted before the rows are added: row i must show entry i of m_liste, because the selection
    // is looked up by row number.
    m_liste.TrierSelonOrdre(Tri);
    for (int i = 0; i < m_liste.Count(); ++i) {
        const TComposant* c = m_liste.GetComposant(i);
        LB->addItem(QString::fromStdString(c->Champ(1).Text + " - " + c->Champ(2).Text));
    }
    // The tip tells what the next click does, so an active filter reads "Afficher" and an inactive
    // one "Cacher".
    auto indice = [](bool filtre, const char* texte) {
        return QString::fromUtf8(filtre ? "Afficher " : "Cacher ") + QString::fromUtf8(texte);
    };
    SB11_14[0]->setToolTip(indice(Filtres[0], "les composants à 1 pastille"));
    SB11_14[1]->setToolTip(indice(Filtres[1], "les composants CMS normaux"));
    SB11_14[2]->setToolTip(indice(Filtres[2], "les composants CMS côté cuivre"));
    SB11_14[3]->setToolTip(indice(Filtres[3], "les composants CMS côté composants"));
    SB10->setToolTip(indice(SB10->isChecked(), "tous les composants"));
}

bool TToolC::SelectionValide() const
{
    const int i = LB->currentRow();
    // ActiveChild is a callback set after construction: it is tested for being set, then for
    // returning a window. After a true result callers use ActiveChild() without a null test.
    return m_document && i >= 0 && i < m_liste.Count() && ActiveChild && ActiveChild();
}

TComposant* TToolC::ComposantSelectionne()
{
    if (!SelectionValide())
        return nullptr;
    // The component may have left the document since the last Remplir, so its membership is
    // checked before the pointer is handed out. After the rebuild the row may mean another
    // component, hence nullptr.
    if (!EntreeDansDocument(m_liste, LB->currentRow(), m_document->LCom)) {
        Remplir();
        return nullptr;
    }
    return m_liste.GetComposant(LB->currentRow());
}

void TToolC::SB2Click()
{
    Tri = 1;
    Remplir();
}

void TToolC::SB3Click()
{
    Tri = 2;
    Remplir();
}

void TToolC::SB4Click()
{
    if (SelectionValide())
        ActiveChild()->MenuEffacerSurbrillance();
}

void TToolC::SB10Click()
{
    const bool tous = SB10->isChecked();
    // Sets or clears the four filters together while their buttons show unchecked; Filtres and
    // SB11_14 can therefore differ until SB11Click reads the buttons again.
    Filtres.fill(tous);
    for (QToolButton* b : SB11_14) b->setChecked(false);
    Remplir();
}

void TToolC::SB11Click()
{
    bool un = false;
    for (size_t i = 0; i < 4; ++i) {
        Filtres[i] = SB11_14[i]->isChecked();
        un = un || Filtres[i];
    }
    // setChecked does not emit clicked, so SB10Click does not run and overwrite the filters just
    // read. One active filter is enough to check SB10, whose next click then clears them all.
    SB10->setChecked(un);
    Remplir();
}

void TToolC::LBClicDroit(int rangee)
{
    if (rangee < 0)
        return;
    LB->setCurrentRow(rangee);
    // The highlight is drawn in the palette's document only.
    if (TComposant* c = ComposantSelectionne(); c && EstPourTypon(&ActiveChild()->Zoduv()))
        ActiveChild()->AjouterBrillePastille(*c);
}

void TToolC::LBDblClick()
{
    // The order of the tests matters: a non-null component implies an active window, which the
    // second test dereferences.
    if (TComposant* c = ComposantSelectionne(); c && EstPourTypon(&ActiveChild()->Zoduv()))
        ActiveChild()->ModifierComposant(c, nullptr, ssGauche, 1);
}

void TToolC::LBSuppr()
{
    if (TComposant* c = ComposantSelectionne(); c && EstPourTypon(&ActiveChild()->Zoduv()))
        ActiveChild()->SupprimerComposantMenu(ssDroit, c);
}

void TToolC::LBEndDrag()
{
    if (SelectionValide())
        ActiveChild()->DragDropNonAcheve();
}

bool TToolC::eventFilter(QObject* o, QEvent* e)
{
    if (o == LB && e->type() == QEvent::KeyPress)
        return ToucheListePalette(
            static_cast<QKeyEvent*>(e), [this] { LBSuppr(); }, [this](QKeyEvent* k) { keyPressEvent(k); });
    if (o == LB->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            // Over empty space itemAt gives null and the row is -1, which LBClicDroit ignores. The
            // press is consumed, so the list does not select the row itself and LBClicDroit has
            // to.
            LBClicDroit(LB->row(LB->itemAt(m->position().toPoint())));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
