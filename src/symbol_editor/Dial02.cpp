#include "symbol_editor/Dial02.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/Dialogues.h"
#include "editing/LigneChampEdition.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/AidesFenetres.h"
#include "schematic/model/Symbole.h"

namespace {

// The suite's own font shows at 10 points, any other in the dialog's font.
void Apercu(QLineEdit* edit, const std::string& police)
{
    QFont f = platform::EgalSansCasse(police, PoliceOhm) ? QFont(QString::fromUtf8(PoliceOhm), 10)
                                                         : QFont(QStringLiteral("DejaVu Sans"), 8);
    edit->setFont(f);
}

} // namespace

TDlg02::TDlg02(TSymbole& s, int champInitial, QWidget* parent) : QDialog(parent), ChampInitial(champInitial), S(s)
{
    setObjectName("Dlg02");
    setWindowTitle("Définir les champs");
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    TLigneChampEdition::Entetes(this, g, 0);
    const char* captions[4] = {"Nom", "Valeur", "Champ 3", "Champ 4"};
    for (int i = 0; i < 4; ++i) {
        auto& ligne = Lignes[static_cast<size_t>(i)];
        ligne = std::make_unique<TLigneChampEdition>(this, g, i + 1, i + 1, captions[i]);
        ligne->Apercu = Apercu;
    }
    const char* notes[2] = {"(Riroreraz)", "(Emp. CMS)"};
    QToolButton** boutons[2] = {&SB1, &SB2};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(i == 0 ? "SB1" : "SB2");
        b->setText("...");
        b->setToolTip("Coller le nom depuis Voir");
        b->setFocusPolicy(Qt::NoFocus);
        *boutons[i] = b;
        g->addWidget(new QLabel(notes[i], this), 3 + i, 10);
        g->addWidget(b, 3 + i, 11);
        const int champ = 3 + i;
        connect(b, &QToolButton::clicked, this, [this, champ] { CollerChamp(champ); });
    }
    l->addLayout(g);
    auto* divers = new QGridLayout;
    Edit20 = new QLineEdit(this);
    Edit20->setObjectName("Edit20");
    divers->addWidget(new QLabel("Abréviation"), 0, 0);
    divers->addWidget(Edit20, 0, 1);
    SpeedButton1 = new QPushButton("Pour insérer le symbole  Ohm -->  \u03A9", this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    divers->addWidget(SpeedButton1, 0, 2);
    l->addLayout(divers);
    BoutonsDialogue(this, l, "Dlg_champ", [this] { OKClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    FormShow();
}

TDlg02::~TDlg02() = default;

void TDlg02::FormShow()
{
    for (int i = 0; i < 4; ++i)
        Lignes[static_cast<size_t>(i)]->Montrer(S.Champ[static_cast<size_t>(i + 1)]);
    Edit20->setText(QString::fromStdString(S.Divers.Designator));
    if (ChampInitial >= 1 && ChampInitial <= 4) {
        QLineEdit* e = Lignes[static_cast<size_t>(ChampInitial - 1)]->Edit;
        setFocusProxy(e);
        e->setFocus();
    }
}

void TDlg02::CollerChamp(int champ)
{
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m || !m->hasText() || m->text().isEmpty())
        return;
    Lignes[static_cast<size_t>(champ - 1)]->Edit->setText(m->text());
}

QLineEdit* TDlg02::EditActif() const
{
    return EditChampActif(Lignes, {Edit20});
}

void TDlg02::SpeedButton1Click(QLineEdit* edit)
{
    const int numero = AjouterOhm(edit ? edit : EditActif(), Lignes);
    // The field takes the font at once, even if the dialog is then cancelled.
    if (numero > 0)
        S.Champ[static_cast<size_t>(numero)].Police.Nom = PoliceOhm;
}

void TDlg02::OKClick()
{
    for (const auto& l : Lignes)
        if (!l->Valide())
            return;
    S.Divers.Designator = Edit20->text().toStdString();
    for (int i = 0; i < 4; ++i)
        Lignes[static_cast<size_t>(i)]->Lire(S.Champ[static_cast<size_t>(i + 1)]);
    accept();
}
