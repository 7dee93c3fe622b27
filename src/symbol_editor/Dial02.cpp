/*
 * Edits four text fields of a symbol and its designator on top of the shared TDialogueChamps form.
 * The constructor adds the two paste buttons and then fills the lines from S, which is held by
 * reference and must outlive the dialog. Champ and LireDivers are the overrides that give the base
 * class access to this symbol.
 */
#include "symbol_editor/Dial02.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>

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

TDlg02::TDlg02(TSymbole& s, int champInitial, QWidget* parent)
    : TDialogueChamps(parent, "Pour insérer le symbole  Ohm -->  \u03A9"), ChampInitial(champInitial), S(s)
{
    for (const auto& ligne : Lignes)
        ligne->Apercu = Apercu;
    const char* notes[2] = {"(Riroreraz)", "(Emp. CMS)"};
    QToolButton** boutons[2] = {&SB1, &SB2};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(i == 0 ? "SB1" : "SB2");
        b->setText("...");
        b->setToolTip("Coller le nom depuis Voir");
        // Clicking the button leaves the focus in the text edit that had it.
        b->setFocusPolicy(Qt::NoFocus);
        *boutons[i] = b;
        Grille->addWidget(new QLabel(notes[i], this), 3 + i, 10);
        Grille->addWidget(b, 3 + i, 11);
        // A copy for each turn of the loop, captured by value, so that each button keeps its own
        // field number, 3 or 4.
        const int champ = 3 + i;
        connect(b, &QToolButton::clicked, this, [this, champ] { CollerChamp(champ); });
    }
    BoutonsDialogue(this, Disposition, "Dlg_champ", [this] { OKClick(); });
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
        // Focus given to the dialog itself then also goes to this edit.
        setFocusProxy(e);
        e->setFocus();
    }
}

void TDlg02::CollerChamp(int champ)
{
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m || !m->hasText() || m->text().isEmpty())
        return;
    // Replaces the whole text of the line; the symbol itself is not touched here.
    Lignes[static_cast<size_t>(champ - 1)]->Edit->setText(m->text());
}

TChamp& TDlg02::Champ(int numero)
{
    return S.Champ[static_cast<size_t>(numero)];
}

void TDlg02::LireDivers()
{
    S.Divers.Designator = Edit20->text().toStdString();
}
