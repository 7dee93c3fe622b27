/*
 * Edits the lines, font and alignment of a text zone through a reference to it. FormShow copies
 * the zone into the controls, and BitBtn1Click copies the lines and the alignment back on OK. The
 * font editor is handed the zone's font itself, so the font does not pass through BitBtn1Click.
 */
#include "schematic/editor/Dial131.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/BoiteMessage.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/TexteSchema.h"

TDlg131::TDlg131(TZoneTexte& zone, QWidget* parent) : QDialog(parent), Zt(zone)
{
    auto* l = ColonneDialogue(this, "Dlg131", QStringLiteral("Placer une zone de texte"));
    l->addWidget(new QLabel(QStringLiteral("Texte:"), this));
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addWidget(Memo);
    auto* ligne = new QHBoxLayout;
    BtnPolice = new QPushButton(QStringLiteral("Police..."), this);
    PPolice = new QLabel(this);
    PPolice->setFrameShape(QFrame::Panel);
    CBo = new QComboBox(this);
    CBo->addItems({QString::fromUtf8("Centré"), QStringLiteral("Gauche"), QStringLiteral("Droite")});
    Button2 = new QPushButton(QStringLiteral("Effacer tout"), this);
    Button3 = new QPushButton(QStringLiteral("--> Copier"), this);
    Button3->setToolTip(QStringLiteral("Copier la sélection dans le presse papier"));
    // Without this, Enter could press one of these buttons in place of the dialog's default one.
    for (QPushButton* b : {BtnPolice, Button2, Button3})
        b->setAutoDefault(false);
    ligne->addWidget(BtnPolice);
    ligne->addWidget(PPolice, 1);
    ligne->addWidget(new QLabel(QStringLiteral("Alignement"), this));
    ligne->addWidget(CBo);
    l->addLayout(ligne);
    auto* ligne2 = new QHBoxLayout;
    ligne2->addWidget(Button2);
    ligne2->addWidget(Button3);
    ligne2->addStretch();
    l->addLayout(ligne2);
    connect(BtnPolice, &QPushButton::clicked, this, [this] {
        if (EditerPoliceObjet(this, Zt.Police, false, true, {}))
            SetPanelPolice(PPolice, Zt.Police);
    });
    connect(Button2, &QPushButton::clicked, Memo, &QPlainTextEdit::clear);
    connect(Button3, &QPushButton::clicked, Memo, &QPlainTextEdit::copy);
    AjouterBoutonsDialogue(this, l, "Dlg_Zone_Texte", [this] { BitBtn1Click(); });
    FormShow();
}

void TDlg131::FormShow()
{
    QStringList lignes;
    for (const std::string& s : Zt.Line)
        lignes << QString::fromStdString(s);
    Memo->setPlainText(lignes.join(QLatin1Char('\n')));
    // Align codes against box rows: 6 is row 0, 0 is row 1, 2 is row 2. BitBtn1Click holds the
    // reverse table, and both must change together. Another code leaves the row as it is.
    if (Zt.Align == 6)
        CBo->setCurrentIndex(0);
    else if (Zt.Align == 0)
        CBo->setCurrentIndex(1);
    else if (Zt.Align == 2)
        CBo->setCurrentIndex(2);
    SetPanelPolice(PPolice, Zt.Police);
}

void TDlg131::BitBtn1Click()
{
    const QString texte = Memo->toPlainText();
    // Splitting an empty string would give one empty line, hence the separate case. A final line
    // break counts: "a" followed by a break gives two lines, the second empty.
    const QStringList lignes = texte.isEmpty() ? QStringList{} : texte.split(QLatin1Char('\n'));
    if (lignes.isEmpty() || (lignes.size() == 1 && lignes.front().isEmpty())) {
        platform::MessageAvertissement("Une zone de texte ne peut être vide.");
        return;
    }
    // Reached only once the text is accepted, so a refused OK keeps the zone's old lines.
    Zt.Line.clear();
    for (const QString& s : lignes)
        Zt.Line.push_back(s.toStdString());
    Zt.Align = CBo->currentIndex() == 0 ? 6 : CBo->currentIndex() == 1 ? 0 : 2;
    accept();
}
