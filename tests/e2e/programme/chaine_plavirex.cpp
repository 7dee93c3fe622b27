// The layout half of the whole-chain test, in a running Plavirex: its own
// frame, holding the program's lock and listening on its socket as the
// program does, so that the schematic window of the test hands it the
// transfer file. The frame opens it, the import dialog builds the board from
// the footprint folders, and the rest goes through the frame's command table
// as a user picks the commands, each dialog answered as a user would:
// "Modifier le typon..." puts the components on the 2.54 mm routing step,
// "Paramètres..." asks for both faces, "Exécuter ( un essai )" routes,
// "Analyser le typon..." runs the clearance check at 0.3 mm, the FAO menu
// writes the Gerber files, the drill files and the isolation milling,
// "Imprimer..." prints each copper face to the PDF file it asks for, "Sauver" writes the
// board; the frame is captured with the routed board shown whole.
//
// chaine_plavirex FOOTPRINTS1 FOOTPRINTS2 BOARDS FAO PICTURE.png
// prints "pret" once it listens, then, after the hand-off, one line per
// message box ("message ..." or "avertissement ...", line breaks as " | "), per journal line
// ("journal ..."), the PDF file each print proposes ("pdf ...") and the
// status line after it ("statut ..."), the clearance check's result ("drc 0" or "drc 1"),
// then "typon PATH" and "fin".
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>

#include "editing/Demarrage.h"
#include "editing/LigneStatut.h"
#include "foundation/InstanceUnique.h"
#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "foundation/Version.h"
#include "layout/editor/CadreMDI.h"
#include "layout/editor/Child.h"
#include "layout/editor/Dial124.h"
#include "layout/editor/Option.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/Dlg113.h"
#include "layout/model/widgets/Dlg121.h"
#include "layout/output/widgets/Dial114.h"
#include "layout/output/widgets/Dial116.h"
#include "layout/output/widgets/Dial119.h"
#include "layout/output/widgets/Dlg118.h"
#include "layout/output/widgets/Dlg125.h"
#include "platform/Imprimante.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/CanalLocal.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"
#include "toolbar/zbBarItem.h"

namespace {

std::string SurUneLigne(std::string s)
{
    for (size_t i = 0; (i = s.find('\n', i)) != std::string::npos;) s.replace(i, 1, " | ");
    return s;
}

// The dialogs of the chain, answered as the user does.
int Repondre(QDialog& d, bool& drc, TFace face)
{
    if (auto* import = dynamic_cast<TDlg113*>(&d)) {
        // The transfer file is already in its entry: "Importer".
        import->BimpClick();
        return import->result();
    }
    if (auto* typon = dynamic_cast<TDlg124*>(&d)) {
        // "Pas de routage": 2.54 mm, "Mettre les composants à ce pas", close.
        typon->CBox1->setCurrentIndex(0);
        typon->Button4Click();
        return QDialog::Rejected;
    }
    if (auto* routage = dynamic_cast<TDlg114*>(&d)) {
        // 0.6 mm tracks, 2.54 mm step and gap, the copper face first and a
        // second pass on the component face.
        routage->CB1->setCurrentIndex(4);
        routage->CB2->setCurrentIndex(0);
        routage->CB3->setCurrentIndex(0);
        routage->RB1->setChecked(true);
        routage->RB2Click();
        routage->ChB1->setChecked(true);
        routage->OKClick();
        return routage->result();
    }
    if (auto* analyse = dynamic_cast<TDlg121*>(&d)) {
        analyse->SN1->SetValeurR(0.3);
        analyse->SpeedButton3->click();
        drc = analyse->ResultatDRC;
        return QDialog::Rejected;
    }
    if (auto* gerber = dynamic_cast<TDlg119*>(&d)) {
        // "Générer" the RS274-X files: both copper faces, the pads' holes,
        // the silkscreen; the borders on the copper.
        gerber->show();
        for (QCheckBox* c : gerber->CBX) c->setChecked(true);
        gerber->CB11->setChecked(true);
        gerber->SB25->click();
        gerber->BitBtn1Click();
        return gerber->result();
    }
    if (auto* percage = dynamic_cast<TDlg118*>(&d)) {
        // The ISO file for the drilling machine.
        percage->SB10Click();
        percage->BitBtn1Click();
        return percage->result();
    }
    if (auto* detourage = dynamic_cast<TDlg125*>(&d)) {
        // Isolation milling of both faces and of the borders, in ISO.
        for (QCheckBox* c : detourage->CBIso) c->setChecked(true);
        detourage->CBBordIso->setChecked(true);
        detourage->BtnISOClick();
        detourage->BitBtn1Click();
        return detourage->result();
    }
    if (auto* impression = dynamic_cast<TDlg116*>(&d)) {
        // One face, black and white, at scale 1, the borders drawn.
        (face == fCo ? impression->RB2 : impression->RB1)->setChecked(true);
        impression->RB6->setChecked(true);
        impression->CB21->setChecked(true);
        impression->CB22->setChecked(true);
        impression->BtnPrintClick();
        return QDialog::Rejected;
    }
    std::printf("dialogue inattendu %s\n", d.objectName().toUtf8().constData());
    return QDialog::Rejected;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: chaine_plavirex EMPREINTES1 EMPREINTES2 TYPONS FAO IMAGE.png\n");
        return 2;
    }
    InitVersion(TSoft::PV);
    PreparerApplication(app, "PLAVIREX", 1, argv);
    RAZOptionDossier(OptionDossierDefaut, true);
    OptionDossier = OptionDossierDefaut;
    const QString image = QString::fromLocal8Bit(argv[5]);
    essai::BoiteEnregistree boite;
    // "L'origine n'est pas en bas à gauche du circuit. La placer
    // automatiquement ?": yes.
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    TJournalEnregistreur journal;
    DefinirJournal(&journal);
    TProgressionEnregistreur progression;
    DefinirProgression(&progression);

    platform::TCanalLocal canal;
    if (InstanceEnCours(canal)) {
        std::fprintf(stderr, "PLAVIREX tourne déjà\n");
        return 1;
    }
    int resultat = 0;
    {
        // What the dialogs' answers report, alive as long as the frame.
        bool drc = true;
        TFace face = fCu;
        TMDI mdi;
        // The suite's folders as the options dialog sets them (the frame
        // has just read the stored ones).
        OptionDossier.PV_RepEmp1 = argv[1];
        OptionDossier.PV_RepEmp2 = argv[2];
        OptionDossier.PV_RepTyp = argv[3];
        OptionDossier.PV_RepFAO = std::string(argv[4]) + "/";
        for (const std::string& d : {OptionDossier.PV_RepTyp, OptionDossier.PV_RepFAO}) std::filesystem::create_directories(d);
        Option.Gerber.vector = OptionDossier.PV_RepFAO + "vectorisation.txt";
        TDlg114 dlg114(&mdi);
        mdi.ExecuterDialogue = [&](QDialog& d) { return Repondre(d, drc, face); };
        mdi.resize(1100, 700);
        mdi.show();

        auto chaine = [&] {
            TChild* c = mdi.ChildActif();
            if (!c) {
                resultat = 1;
                app.quit();
                return;
            }
            // Each command clears the journal it writes: its lines go out
            // after it.
            auto rapport = [&] {
                for (const auto& m : boite.messages) {
                    const bool avertissement =
                        m.icone == platform::IconeMessage::Avertissement || m.icone == platform::IconeMessage::Erreur;
                    std::printf("%s %s\n", avertissement ? "avertissement" : "message", SurUneLigne(m.texte).c_str());
                }
                for (const auto& l : journal.Lignes) std::printf("journal %s\n", l.Texte.c_str());
                boite.messages.clear();
                journal.Lignes.clear();
            };
            rapport();
            // A command as its menu item or button is clicked.
            auto commande = [&](const char* nom) {
                if (toolbar::TzbBarItem* item = mdi.Item(nom)) item->Click();
                else std::printf("commande absente %s\n", nom);
                rapport();
            };
            // The board's window answers the output dialogs itself.
            c->ExecuterDialogue = mdi.ExecuterDialogue;
            for (const char* nom : {"CM350", "CM71", "CM72", "CM364", "CM510", "CM520", "CM530"}) commande(nom);
            // The print of each face on a system without printer: each asks
            // for its PDF file, proposing one (told as "pdf PATH"); the user
            // puts it into the manufacturing folder. The status line then
            // says where it went ("statut TEXT").
            {
                auto pdf = std::make_unique<platform::TImprimanteQt>(
                    QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5), QPageLayout::Portrait, 300);
                pdf->ChoisirFichierPdf = [](const std::string& proposition) {
                    std::printf("pdf %s\n", proposition.c_str());
                    return OptionDossier.PV_RepFAO + std::filesystem::path(proposition).filename().string();
                };
                AnnoncerImpressions(*pdf);
                platform::DefinirImprimante(std::move(pdf));
            }
            for (TFace f : {fCu, fCo}) {
                face = f;
                commande("CM12");
                TLigneStatut* ligne = mdi.LigneStatut();
                std::printf("statut %s\n", ligne->Texte(ligne->PanneauMessage()).c_str());
            }
            platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>());
            commande("CM3");
            c->Btn_VueEntier();
            QApplication::processEvents();
            if (!mdi.grab().save(image)) resultat = 1;
            std::printf("drc %d\ntypon %s\n", drc ? 1 : 0, c->Zoduv().NomFichier.c_str());
            app.quit();
        };
        // Never left running by a test that failed before its hand-off.
        QTimer garde;
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, &app, [&] {
            resultat = 3;
            app.quit();
        });
        garde.start(120000);
        QObject::connect(&canal, &platform::TCanalLocal::fichierRecu, &mdi, [&](const QString& chemin) {
            garde.stop();
            mdi.RecevoirFichier(chemin.toStdString());
            // The rest once the new window is the frame's active one.
            QTimer::singleShot(0, &mdi, chaine);
        });
        std::printf("pret\n");
        std::fflush(stdout);
        app.exec();
        mdi.ExecuterDialogue = nullptr;
    }
    DefinirProgression(nullptr);
    DefinirJournal(nullptr);
    TerminerInstance();
    std::printf("fin\n");
    return resultat;
}
