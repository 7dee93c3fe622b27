/*
 * Builds the dialog that chooses what a new document starts from, and hands the choice back
 * through its radio buttons and Modele(). The constructor fills the template list from the folder
 * in OptionDossier.DR_RepMod, shows the printer's name, then reads the stored control values; the
 * destructor writes them back. A click in the list also ticks RB2, so the list and the buttons
 * agree.
 */
#include "schematic/editor/Dial119.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "foundation/OptionDossier.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "platform/StringList.h"
#include "primitives/impression0.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/DialObjet.h"

using dialogue::Nomme;
using dialogue::Q;

namespace {

// The templates of the folder, by name.
std::vector<std::string> Modeles(const std::string& dossier)
{
    // The error_code overload gives an empty range when the folder is missing or unreadable, so
    // the list is then simply empty.
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dossier, ec)) {
        std::string ext = e.path().extension().string();
        // The extension is lowered before the test, so "A.DM5" is listed too. The unsigned char
        // parameter matters: std::tolower is undefined for negative char values.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (e.is_regular_file(ec) && ext == ".dm5")
            r.push_back(e.path().filename().string());
    }
    // Directory iteration has no set order. The sort compares bytes, so "Zeta.dm5" comes before
    // "alpha.dm5".
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

TDlg119::TDlg119(QWidget* parent) : QDialog(parent)
{
    auto* v = ColonneDialogue(this, "TDlg119", QStringLiteral("Nouveau fichier"));
    auto* schema = new QGroupBox(QStringLiteral("Nouveau schéma, à partir"), this);
    auto* gs = new QVBoxLayout(schema);
    RB1 = Nomme(new QRadioButton(QStringLiteral("D'une feuille vierge, de la dimension de l'imprimante"), schema),
                "RB1");
    Label3 = Nomme(new QLabel(schema), "Label3");
    RB2 = Nomme(new QRadioButton(QStringLiteral("Du modèle ( *.dm5 ) suivant:"), schema), "RB2");
    Label2 = Nomme(new QLabel(schema), "Label2");
    FLB = Nomme(new QListWidget(schema), "FLB");
    for (QWidget* w : std::initializer_list<QWidget*>{RB1, Label3, RB2, Label2, FLB})
        gs->addWidget(w);
    v->addWidget(schema);
    auto* modele = new QGroupBox(QStringLiteral("Nouveau modèle"), this);
    auto* gm = new QVBoxLayout(modele);
    RB3 = Nomme(new QRadioButton(QStringLiteral("Modèle vierge"), modele), "RB3");
    gm->addWidget(RB3);
    v->addWidget(modele);
    // One choice across both boxes.
    auto* choix = new QButtonGroup(this);
    // Radio buttons exclude each other by themselves only within one parent; RB3 sits in another
    // box, hence the shared group.
    for (QRadioButton* rb : {RB1, RB2, RB3})
        choix->addButton(rb);
    RB1->setChecked(true);
    AjouterBoutonsDialogue(this, v, "Dlg_NouveauFichier", [this] { accept(); });

    const std::string dossier = OptionDossier.DR_RepMod;
    for (const std::string& m : Modeles(dossier))
        FLB->addItem(Q(m));
    Label2->setText(Q("( " + dossier + " )"));
    if (LireImprimante()) {
        std::string nom;
        GetNomImprimante(nom);
        Label3->setText(Q("( " + nom + " )"));
    } else {
        Label3->setText(QStringLiteral("( Aucune imprimante connectée )"));
    }
    connect(FLB, &QListWidget::itemClicked, this, [this] { RB2->setChecked(true); });
    connect(FLB, &QListWidget::itemDoubleClicked, this, [this] {
        RB2->setChecked(true);
        accept();
    });
    // Read last, once the default choice is ticked and the list is filled, so that stored values
    // are applied to finished controls.
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
}

TDlg119::~TDlg119()
{
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

std::string TDlg119::Modele() const
{
    const QListWidgetItem* i = FLB->currentItem();
    // In Qt the current item may be unselected, so both are tested. RB2 is not looked at: the
    // caller must check it first.
    if (!i || !i->isSelected())
        return {};
    // Joined without a separator, so the folder option must end with one.
    return OptionDossier.DR_RepMod + i->text().toStdString();
}
