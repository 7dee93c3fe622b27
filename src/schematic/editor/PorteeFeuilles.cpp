/*
 * Lets the user pick the sheets a dialog acts on and keeps the answer in SetFolio. The constructor
 * builds the radio buttons and wires their clicks; Initialiser then gives the starting set and
 * CocherSelon checks the matching button, and neither of them calls Change. Later clicks go
 * through RB100Click or Btn120Click, which write SetFolio, refresh Label120 and then call Change
 * if one is set.
 */
#include "schematic/editor/PorteeFeuilles.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "schematic/model/Schema.h"

namespace {
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

TPorteeFeuilles::TPorteeFeuilles(QWidget* parent, TSchema& sch, const QString& texteTous,
                                 const QString& texteCertaines)
    : QWidget(parent), m_sch(sch)
{
    auto* g = new QGridLayout(this);
    RB100 = new QRadioButton(QStringLiteral("La feuille actuellement visible"), this);
    RB110 = new QRadioButton(texteTous, this);
    RB120 = new QRadioButton(texteCertaines, this);
    Btn120 = new QPushButton(QStringLiteral("Sélectionner..."), this);
    Label100 = new QLabel(this);
    Label120 = new QLabel(this);
    RB100->setObjectName(QStringLiteral("RB100"));
    RB110->setObjectName(QStringLiteral("RB110"));
    RB120->setObjectName(QStringLiteral("RB120"));
    Btn120->setObjectName(QStringLiteral("Btn120"));
    Label100->setObjectName(QStringLiteral("Label100"));
    Label120->setObjectName(QStringLiteral("Label120"));
    g->addWidget(RB100, 0, 0);
    g->addWidget(Label100, 1, 0, 1, 2);
    g->addWidget(RB110, 2, 0);
    g->addWidget(RB120, 3, 0);
    g->addWidget(Btn120, 3, 1);
    g->addWidget(Label120, 4, 0, 1, 2);
    g->setRowStretch(5, 1);
    RB100->setChecked(true);
    // The clicked signal, unlike toggled, is not emitted by setChecked, so CocherSelon can check a
    // button without replacing the stored set. RB120 has no handler: checking it alone keeps the
    // current set.
    connect(RB100, &QRadioButton::clicked, this, &TPorteeFeuilles::RB100Click);
    connect(RB110, &QRadioButton::clicked, this, &TPorteeFeuilles::RB100Click);
    connect(Btn120, &QPushButton::clicked, this, &TPorteeFeuilles::Btn120Click);
    ChoisirFeuilles = [this](TSetFolio& set) { return SelectionnerFeuilles(this, m_sch, set); };
}

void TPorteeFeuilles::Initialiser(const TSetFolio& set)
{
    SetFolio = set;
    Label100->setText(Q("( " + m_sch.TexteFolioVisible() + " )"));
    MajLabel120();
    // The count is appended to the caption already there, so a page is initialised once: with 3
    // sheets, a second call would make the caption end in ( 3 ) ( 3 ).
    RB110->setText(RB110->text() + Q(" ( " + std::to_string(m_sch.ListFo.Count()) + " )"));
    const bool plusieurs = m_sch.ListFo.Count() > 1;
    for (QWidget* w : {static_cast<QWidget*>(RB110), static_cast<QWidget*>(RB120), static_cast<QWidget*>(Btn120),
                       static_cast<QWidget*>(Label120)})
        w->setEnabled(plusieurs);
}

void TPorteeFeuilles::CocherSelon(bool unique, const TSetFolio& set)
{
    if (unique)
        RB100->setChecked(true);
    else if (set == m_sch.ListFo.SetFolioTous())
        RB110->setChecked(true);
    else
        RB120->setChecked(true);
}

void TPorteeFeuilles::MajLabel120()
{
    Label120->setText(Q("( " + TexteSetFolio(SetFolio) + " )"));
}

void TPorteeFeuilles::RB100Click()
{
    if (RB100->isChecked())
        SetFolio = TSetFolio{m_sch.Dive.FActif};
    else if (RB110->isChecked())
        SetFolio = m_sch.ListFo.SetFolioTous();
    else
        return;
    MajLabel120();
    if (Change)
        Change();
}

void TPorteeFeuilles::Btn120Click()
{
    RB120->setChecked(true);
    // The selector works on a copy, so cancelling leaves SetFolio as it was, although RB120 stays
    // checked.
    TSetFolio set = SetFolio;
    if (!ChoisirFeuilles || !ChoisirFeuilles(set))
        return;
    SetFolio = set;
    MajLabel120();
    if (Change)
        Change();
}
