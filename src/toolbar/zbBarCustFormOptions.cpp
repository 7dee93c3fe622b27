// The " Options " page (a standard and an enhanced panel, one shown by style) and
// the "Général" page of the customizing form. Each box writes its manager
// property at once; the manager's setters bring the boxes up to date in return.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {

QString Texte(int id)
{
    return QString::fromStdString(zbBarLoadStr(id));
}

QCheckBox* Case(QWidget* parent, int id, int x, int y)
{
    auto* c = new QCheckBox(Texte(id), parent);
    c->setGeometry(x, y, std::max(301, c->sizeHint().width()), 17);
    return c;
}

// A heading followed by a line to the right edge of the panel.
QLabel* Titre(QWidget* parent, int id, int x, int y, int lineTop)
{
    auto* l = new QLabel(Texte(id), parent);
    l->move(x, y);
    l->adjustSize();
    auto* trait = new QFrame(parent);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    const int debut = x + l->width();
    trait->setGeometry(debut, lineTop, std::max(10, parent->width() - debut - 8), 2);
    return l;
}

// The animations label and its list: the list moves right of a label that would cover it
// and is as wide as its widest entry needs.
QComboBox* Animations(QWidget* parent, QLabel*& label, int x, int y, int listX, int listY)
{
    label = new QLabel(Texte(39348), parent);
    label->move(x, y);
    label->adjustSize();
    auto* liste = new QComboBox(parent);
    const QFontMetrics fm(parent->font());
    int large = 0;
    for (int id = 39349; id <= 39352; ++id) {
        liste->addItem(Texte(id));
        large = std::max(large, fm.horizontalAdvance(Texte(id)));
    }
    const int bordLabel = x + fm.horizontalAdvance(QString::fromStdString(GetTextOf(zbBarLoadStr(39348))));
    if (bordLabel + 10 > listX)
        listX = bordLabel + 10;
    liste->setGeometry(listX, listY, large + 54, liste->sizeHint().height());
    label->setBuddy(liste);
    return liste;
}

} // namespace

void TzbBarCustomizingForm::BuildOptionsPage(QWidget* page)
{
    page->resize(m_pages->width() - 4, m_pages->height() - 24);
    m_standard = new QWidget(page);
    m_standard->setGeometry(page->rect());
    m_stdLarge = Case(m_standard, 39345, 24, 38);
    m_stdHint = Case(m_standard, 39346, 24, 63);
    m_stdShortCut = Case(m_standard, 39347, 24, 85);
    m_stdAnim = Animations(m_standard, m_stdAnimLabel, 24, 152, 134, 148);

    m_enhanced = new QWidget(page);
    m_enhanced->setGeometry(page->rect());
    m_enhHead1 = Titre(m_enhanced, 39340, 12, 12, 18);
    m_recentFirst = Case(m_enhanced, 39341, 20, 32);
    m_fullAfterDelay = Case(m_enhanced, 39342, 36, 52);
    m_resetUsage = new QPushButton(Texte(39343), m_enhanced);
    m_resetUsage->setAutoDefault(false);
    m_resetUsage->setGeometry(
        20, 76, QFontMetrics(font()).horizontalAdvance(QString::fromStdString(GetTextOf(zbBarLoadStr(39343)))) + 17,
        22);
    m_enhHead2 = Titre(m_enhanced, 39344, 12, 108, 114);
    m_enhLarge = Case(m_enhanced, 39345, 20, 124);
    m_enhHint = Case(m_enhanced, 39346, 20, 144);
    m_enhShortCut = Case(m_enhanced, 39347, 36, 164);
    m_enhAnim = Animations(m_enhanced, m_enhAnimLabel, 20, 192, 132, 188);
    ConnectOptions();
}

void TzbBarCustomizingForm::BuildGeneralPage(QWidget* page)
{
    auto* label = new QLabel(QStringLiteral("Style général"), page);
    label->move(12, 16);
    m_style = new QComboBox(page);
    m_style->addItems({QStringLiteral("Standart"), QStringLiteral("Relief"), QStringLiteral("Plat ( Style XP )")});
    m_style->setGeometry(110, 12, 131, m_style->sizeHint().height());
    label->setBuddy(m_style);
    connect(m_style, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_updating && m_manager && i >= 0)
            m_manager->SetStyle(static_cast<TzbBarManagerStyle>(i));
    });
}

void TzbBarCustomizingForm::ConnectOptions()
{
    // Plain functions rather than member pointers: GCC's vptr check of a
    // call through a member pointer reads an unset stack slot at -O0, which
    // the sanitizer build reports as a stack underflow.
    using Ecrire = void (*)(TzbBarManager&, bool);
    const std::pair<QCheckBox*, Ecrire> liens[] = {
        {m_stdLarge, [](TzbBarManager& m, bool v) { m.SetLargeIcons(v); }},
        {m_enhLarge, [](TzbBarManager& m, bool v) { m.SetLargeIcons(v); }},
        {m_stdHint, [](TzbBarManager& m, bool v) { m.SetShowHint(v); }},
        {m_enhHint, [](TzbBarManager& m, bool v) { m.SetShowHint(v); }},
        {m_stdShortCut, [](TzbBarManager& m, bool v) { m.SetShowShortCutInHint(v); }},
        {m_enhShortCut, [](TzbBarManager& m, bool v) { m.SetShowShortCutInHint(v); }},
        {m_recentFirst, [](TzbBarManager& m, bool v) { m.SetMenusShowRecentItemsFirst(v); }},
        {m_fullAfterDelay, [](TzbBarManager& m, bool v) { m.SetShowFullMenusAfterDelay(v); }},
    };
    // The writer is captured by copy under its own name: clang before 16
    // cannot capture a structured binding.
    for (const auto& [caseACocher, ecrire] : liens)
        connect(caseACocher, &QCheckBox::toggled, this, [this, ecrire = ecrire](bool v) {
            if (!m_updating && m_manager)
                ecrire(*m_manager, v);
        });
    for (QComboBox* liste : {m_stdAnim, m_enhAnim})
        connect(liste, &QComboBox::currentIndexChanged, this, [this](int i) {
            if (!m_updating && m_manager && i >= 0)
                m_manager->SetMenuAnimations(static_cast<TzbBarMenuAnimations>(i));
        });
    connect(m_resetUsage, &QPushButton::clicked, this, [this] {
        if (m_manager)
            m_manager->ResetUsageDataWithConfirmation();
    });
}

void TzbBarCustomizingForm::UpdateOptions()
{
    if (!m_manager)
        return;
    const bool avant = m_updating;
    m_updating = true;
    const TzbBarManager& m = *m_manager;
    const bool standard = m.Style() == bmsStandard;
    m_standard->setVisible(standard);
    m_enhanced->setVisible(!standard);
    m_recentFirst->setChecked(m.MenusShowRecentItemsFirst());
    m_fullAfterDelay->setChecked(m.ShowFullMenusAfterDelay());
    m_fullAfterDelay->setEnabled(m.MenusShowRecentItemsFirst());
    for (QCheckBox* c : {m_stdLarge, m_enhLarge})
        c->setChecked(m.LargeIcons());
    for (QCheckBox* c : {m_stdHint, m_enhHint})
        c->setChecked(m.ShowHint());
    for (QCheckBox* c : {m_stdShortCut, m_enhShortCut})
        c->setChecked(m.ShowShortCutInHint());
    m_enhShortCut->setEnabled(m.ShowHint());
    for (QComboBox* l : {m_stdAnim, m_enhAnim})
        l->setCurrentIndex(static_cast<int>(m.MenuAnimations()));
    m_style->setCurrentIndex(static_cast<int>(m.Style()));
    m_updating = avant;
}

} // namespace toolbar
