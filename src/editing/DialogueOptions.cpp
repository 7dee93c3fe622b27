#include "editing/DialogueOptions.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <filesystem>

#include "foundation/OptionDossier.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/PanelControl.h"

TDialogueOptions::TDialogueOptions(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgOption"));
    setWindowTitle(QStringLiteral("Options"));
    Question = [](const std::string& texte) { return platform::QuestionOuiNon(texte); };
    ChoisirDossier = [](const std::string& depart) { return SelectionnerDir(depart); };
    Principal = new QVBoxLayout(this);
    Pages = new TJppPageControl(this);
    // Every tab on one row, all of them in sight.
    Pages->Onglets()->setUsesScrollButtons(false);
    Principal->addWidget(Pages);
}

TBoutonsOption TDialogueOptions::BoutonsBas(const TNomsBoutonsOption& noms)
{
    const TBoutonsOption b = BoutonsOption(Principal, noms);
    connect(b.Annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(b.Aide, &QPushButton::clicked, this, &TDialogueOptions::BitBtn3Click);
    connect(b.Initialiser, &QPushButton::clicked, this, &TDialogueOptions::Button7Click);
    return b;
}

void TDialogueOptions::Button7Click()
{
    if (!Question("Initialiser TOUTES les options ?"))
        return;
    std::error_code ec;
    std::filesystem::remove(GetFichierIni(FichierIniOptions), ec);
    std::filesystem::remove(GetFichierIni(FichierIniSuite), ec);
    RAZOptionsProgramme();
    RAZOptionDossier(OptionDossier, SymbolesElectroniquesDAbord());
    try {
        EcrireOptionsProgramme();
        EcrireOptionDossier();
    } catch (const std::exception& e) {
        platform::MessageAvertissement(e.what());
    }
    FormShow();
}

void TDialogueOptions::ParcourirDossier(QLabel* label)
{
    const std::string choisi = ChoisirDossier(Dossier(label));
    if (!choisi.empty())
        label->setText(QString::fromStdString(choisi));
}

void TDialogueOptions::Enregistrer(bool dossiers)
{
    try {
        EcrireOptionsProgramme();
        if (dossiers)
            EcrireOptionDossier();
    } catch (const std::exception& e) {
        platform::MessageAvertissement(e.what());
    }
    accept();
}
