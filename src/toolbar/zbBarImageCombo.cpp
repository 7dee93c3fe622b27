// The image combo: pictures beside (or instead of) the entries' texts, and its selection dialog.
#include "toolbar/zbBarImageCombo.h"

#include <QDialog>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarImages.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

TzbBarImageCombo::TzbBarImageCombo(TComponent* owner) : TzbBarCustomCombo(owner)
{
    // The entries are shown as pictures, so the combo starts without its text editor.
    SetGlyph(zbBarExtGlyph("ZBBARIMAGECOMBO"));
    SetShowEditor(false);
}

TzbBarImageCombo::~TzbBarImageCombo()
{
    // The registered callback holds this object, so it must leave the list before the combo is
    // gone. A link of -1 means that nothing is registered.
    if (m_images && m_changeLink >= 0)
        m_images->UnRegisterChanges(m_changeLink);
}

void TzbBarImageCombo::SetImages(TCustomImageList* images)
{
    // Setting the same list again must not register a second callback, since one link id is all
    // that is kept.
    if (m_images == images)
        return;
    if (m_images) {
        // The old list is left completely before m_images moves on, because the link id has a
        // meaning in that list alone.
        if (m_changeLink >= 0)
            m_images->UnRegisterChanges(m_changeLink);
        m_images->RemoveFreeNotification(this);
    }
    m_changeLink = -1;
    m_images = images;
    if (m_images) {
        // While the form loads, the repaint is held back; the same test guards the direct call
        // below.
        m_changeLink = m_images->RegisterChanges([this] {
            if (!IsLoading())
                ImagesChanged();
        });
        m_images->FreeNotification(this);
    }
    if (!IsLoading())
        ImagesChanged();
}

void TzbBarImageCombo::Notification(TComponent* component, TOperation operation)
{
    TzbBarCustomCombo::Notification(component, operation);
    // The list is going away and takes its registrations with it, so pointer and link are just
    // dropped; the destructor then has nothing to unregister.
    if (operation == opRemove && component == m_images) {
        m_images = nullptr;
        m_changeLink = -1;
    }
}

void TzbBarImageCombo::SetShowText(bool value)
{
    if (zbBarChanger(m_showText, value))
        Update();
}

int TzbBarImageCombo::ImageIndexes(int index) const
{
    // m_pictures may be shorter than the entry list, as it grows only when a picture is set, so
    // both sizes are checked.
    if (index < 0 || index >= static_cast<int>(m_pictures.size()) || index >= static_cast<int>(Items().size()))
        return -1;
    // Stored values are shifted by one: a stored 4 is picture 3, and a stored 0 gives -1.
    return m_pictures[index] - 1;
}

void TzbBarImageCombo::SetImageIndexes(int index, int value)
{
    if (index < 0 || index >= static_cast<int>(Items().size()))
        return;
    // New places are filled with 0, so the entries between the old end and this one read as having
    // no picture.
    if (m_pictures.size() < Items().size())
        m_pictures.resize(Items().size(), 0);
    m_pictures[index] = value + 1;
    if (index == ItemIndex())
        Update();
}

// Keeps the pictures with their entries when the lines move: order[i] is the former place of the
// entry now at i. With pictures {5, 6, 7} and order {2, 0, 1} the result is {7, 5, 6}. A former
// place beyond m_pictures gives 0, no picture.
void TzbBarImageCombo::LinesReordered(const std::vector<size_t>& order)
{
    std::vector<int> images(order.size(), 0);
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] < m_pictures.size())
            images[i] = m_pictures[order[i]];
    m_pictures = std::move(images);
}

std::vector<int> TzbBarImageCombo::WriteImageIndexes() const
{
    std::vector<int> r;
    // Entries without a picture are written as -1, so that positions still match when the list is
    // read back.
    for (int i = 0; i < static_cast<int>(Items().size()); ++i)
        r.push_back(ImageIndexes(i));
    return r;
}

void TzbBarImageCombo::ReadImageIndexes(const std::vector<int>& values)
{
    for (size_t i = 0; i < values.size() && i < Items().size(); ++i)
        SetImageIndexes(static_cast<int>(i), values[i]);
}

void TzbBarImageCombo::ImagesChanged()
{
    // A link without a control, or with one of another type, fails the cast and is skipped.
    for (int i = 0; i < LinkCount(); ++i)
        if (auto* c = dynamic_cast<TzbBarImageComboControl*>(Links(i)->Control()))
            c->RepaintBar();
}

void TzbBarImageCombo::DrawItem(QPainter& p, int index, const QRect& r, int state)
{
    // A drawing handler, or the lack of an image list, leaves the whole entry to the plain combo.
    if (OnDrawItem || !m_images) {
        TzbBarCustomCombo::DrawItem(p, index, r, state);
        return;
    }
    FillRect(p, r, p.brush());
    const int iw = m_images->Width(), ih = m_images->Height();
    // With text the picture stands one pixel from the left edge, otherwise it is centred: 16
    // pixels wide in a row of 40, it starts at 12.
    QRect boite(m_showText ? r.left() + 1 : r.left() + (r.width() - iw) / 2, r.top() + (r.height() - ih) / 2, iw, ih);
    const int i = index >= 0 ? ImageIndexes(index) : -1;
    // An entry without a usable picture gives up the picture's room and its text moves left,
    // except while the item has a focused link: then the gap stays.
    if (i >= 0 && i < m_images->Count())
        p.drawImage(boite.topLeft(), m_images->Image(i));
    else if (!FocusedItemLink())
        boite.setWidth(0);
    if (m_showText) {
        // An index outside the list, such as -1, draws the combo's current text instead of an
        // entry.
        const std::string texte = index < 0 || index >= static_cast<int>(Items().size()) ? Text() : Items()[index];
        p.drawText(QRect(RDroite(boite) + 2, r.top(), std::max(0, RDroite(r) - RDroite(boite) - 2), r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(texte));
    }
    if (state & ods::Focused)
        zbBarDrawFocusRect(p, r);
}

void TzbBarImageCombo::MeasureItem(int index, int& height)
{
    TzbBarCustomCombo::MeasureItem(index, height);
    // Two pixels more than the picture, so a 16-pixel picture needs a row of 18. A measuring
    // handler has the last word.
    if (!OnMeasureItem && m_images)
        height = std::max(height, m_images->Height() + 2);
}

void TzbBarImageCombo::MeasureItemWidth(int index, int& width)
{
    TzbBarCustomCombo::MeasureItemWidth(index, width);
    if (m_images) {
        // Without texts, the width measured by the base class does not count: a 16-pixel picture
        // gives 18.
        if (!m_showText)
            width = 0;
        width += m_images->Width() + 2;
    }
}

void TzbBarImageCombo::DoClick()
{
    TzbBarCustomCombo::DoClick();
    // A click handler replaces the dialog, and a read-only combo offers no choice.
    if (OnClick || ReadOnly())
        return;
    QDialog forme;
    zbBarPrepareDialog(forme, 39458);
    const auto [cw, ch, gap] = zbBarDialogMetrics(forme);
    auto* liste = new QListWidget(&forme);
    for (int i = 0; i < static_cast<int>(Items().size()); ++i) {
        auto* l = new QListWidgetItem(m_showText ? QString::fromStdString(Items()[i]) : QString(), liste);
        // The stored number may point past the end of the image list; such an entry gets no icon.
        const int k = ImageIndexes(i);
        if (m_images && k >= 0 && k < m_images->Count())
            l->setIcon(QIcon(QPixmap::fromImage(m_images->Image(k))));
    }
    if (m_images)
        liste->setIconSize(QSize(m_images->Width(), m_images->Height()));
    const int lignes = std::min(static_cast<int>(Items().size()), DropDownCount());
    // The list is never lower than the two buttons stacked beside it, even with one entry or none.
    const int hauteur = std::max(GetItemsHeight(0) * lignes, 2 * ch + gap);
    const int largeur = GetDropDownWidth() - 4;
    liste->setGeometry(gap, gap, largeur, hauteur);
    QObject::connect(liste, &QListWidget::itemDoubleClicked, &forme, &QDialog::accept);
    const auto [ok, annuler] = zbBarDialogOKCancel(forme);
    // List, button column and three gaps: with a list of 150, a gap of 8 and buttons of 75 the
    // dialog is 249 wide, and the buttons start at 166, one gap after the list.
    const int lc = largeur + 3 * gap + cw;
    ok->setGeometry(lc - gap - cw, gap, cw, ch);
    annuler->setGeometry(lc - gap - cw, gap + ch + gap, cw, ch);
    forme.setFixedSize(lc, hauteur + 2 * gap);
    liste->setCurrentRow(ItemIndex());
    // Cancelling leaves the selection as it was.
    if (zbBarRunDialog(forme) == QDialog::Accepted)
        SetItemIndex(liste->currentRow());
}

int TzbBarImageComboControl::GetHeight() const
{
    int h = TzbBarComboControl::GetHeight();
    auto* c = dynamic_cast<TzbBarImageCombo*>(TzbBarWindowItemControl::Item());
    // Leaves six pixels around the picture: 16 pixels high, it asks for at least 22.
    if (c && c->Images())
        h = std::max(h, c->Images()->Height() + 6);
    return h;
}

} // namespace toolbar
