// One command of the layout program on a document, in the real frame
// offscreen, started as the program starts: banc_commandes_plavirex FILE.pv5
// COMMAND, COMMAND one of drc (the clearance check of "Analyser le typon" and
// the dialog's closing; drc_max at the largest gap the dialog takes), routage ("Exécuter (un essai)"), liste ("Liste des
// objets"), gerber (the Gerber files), sauver (Ctrl+S, its checks and the
// write), renumeroter, planmasse (the main ground plane computed from its
// dialog; planmasse_iso_min and _max at its smallest and largest isolations),
// routage_min, routage_max, routage_pas_min, routage_libre_min and
// routage_libre_max (the routing parameters set in their dialog first, then
// one run: see Routage() below), percage (the Excellon drill file), detourage_iso and
// detourage_hpgl (the milling files), rapport and trc (the report and the
// snapshot of "Analyser le typon", comparer: the snapshot compared with
// itself as the transfer file), and the block tools on a rectangle over
// the whole window as a mouse draws it: bloc_supprimer (then undo,
// timed apart), bloc_deplacer (carried, turned, laid), bloc_copier (a copy
// laid beside), presse_papiers ("Copier une partie": the part, as a
// picture, to the clipboard), imprimer (Ctrl+P, the copper side printed to a PDF file;
// imprimer_superpose: the four layers superposed; imprimer_composant,
// imprimer_implantation and imprimer_implantation_cms: the component side,
// the placement of the copper or the component side's surface-mount parts;
// imprimer_echelle_min and _max: the copper side at the scale's ends, 0.1
// and 10, with the pads' numbers and the tracks smoothed).
// Run by bench/commandes.py.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageSize>
#include <QRadioButton>

#include <QComboBox>

#include <cstdio>
#include <cstring>
#include <string>

#include "Commun.h"
#include "editing/Demarrage.h"
#include "foundation/Journal.h"
#include "foundation/Progression.h"
#include "layout/editor/CadreMDI.h"
#include "layout/editor/Child.h"
#include "layout/editor/Dial100.h"
#include "layout/editor/Dial107.h"
#include "layout/editor/Dial105.h"
#include "layout/editor/Dial122.h"
#include "layout/output/widgets/Dlg118.h"
#include "layout/output/widgets/Dlg125.h"
#include "layout/output/widgets/Dial116.h"
#include "platform/Imprimante.h"
#include "platform/qt/ImprimanteQt.h"
#include "editing/ModeOutil.h"
#include "editing/TamponDessin.h"
#include "layout/editor/ToolC.h"
#include "layout/editor/ToolW.h"
#include "layout/editor/Option.h"
#include "layout/model/widgets/Dlg121.h"
#include "foundation/u_objet.h"
#include "layout/output/widgets/Dial114.h"
#include "layout/output/widgets/Dial119.h"
#include "platform/qt/CanalLocal.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/Unit_Wait.h"
#include "primitives/widgets/dialjournal.h"

namespace {

// The routing dialog's controls for an extreme: the list entries (-1 leaves
// the control as it is) and the off-pitch components' choice.
struct TRoutageExtreme {
    const char* Commande;
    int Largeur, Pas, Ecart;
    bool DeuxPasses;
    double Libre; // < 0: off-pitch components stop the run
};
constexpr TRoutageExtreme RoutagesExtremes[] = {
    // 0.2 mm tracks, 0.635 mm step, 0.3175 mm gap, both faces.
    {"routage_min", 0, 2, 3, true, -1},
    // 5 mm tracks, 2.54 mm step and gap.
    {"routage_max", 23, 0, 0, false, -1},
    // 5 mm tracks and a 2.54 mm gap on the 0.635 mm step.
    {"routage_pas_min", 23, 2, 0, false, -1},
    {"routage_libre_min", -1, -1, -1, false, 0},
    {"routage_libre_max", -1, -1, -1, false, 100},
};

const TRoutageExtreme* RoutageExtreme(const std::string& commande)
{
    for (const TRoutageExtreme& r : RoutagesExtremes)
        if (commande == r.Commande) return &r;
    return nullptr;
}

bool Impression(const std::string& commande) { return commande.rfind("imprimer", 0) == 0; }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "banc_commandes_plavirex FICHIER.pv5 drc|drc_max|routage|routage_min|routage_max|routage_pas_min|routage_libre_min|routage_libre_max|liste|gerber|sauver|renumeroter|planmasse|planmasse_iso_min|planmasse_iso_max|percage|detourage_iso|detourage_hpgl|rapport|trc|comparer|bloc_supprimer|bloc_deplacer|bloc_copier|presse_papiers|imprimer|imprimer_superpose|imprimer_composant|imprimer_implantation|imprimer_implantation_cms|imprimer_echelle_min|imprimer_echelle_max|rien\n");
        return 2;
    }
    const std::string chemin = argv[1], commande = argv[2];
    int n = 1;
    QApplication app(n, argv);
    platform::TCanalLocal canal;
    if (!DemarrerProgramme(app, n, argv, {"PLAVIREX", TSoft::PV, ".pv5", {}, {}}, canal))
        return 3;
    TMDI mdi;
    TJournal journal(&mdi);
    DefinirJournal(&journal);
    TWait wait(&mdi);
    DefinirProgression(&wait);
    TDlg100 dlg100(&mdi);
    TDlg105 dlg105(&mdi);
    TDlg114 dlg114(&mdi);
    TToolW toolW(&mdi);
    toolW.ActiveChild = [&mdi] { return mdi.ChildActif(); };
    TToolC toolC(&mdi);
    toolC.ActiveChild = [&mdi] { return mdi.ChildActif(); };
    mdi.resize(1280, 800);
    mdi.show();
    banc::Peindre();
    banc::TBoiteOui oui;
    platform::DefinirBoiteMessage(&oui);

    const double t0 = banc::Processeur();
    TChild* w = mdi.OuvrirDocument(chemin, gcOuvrir, false, true);
    if (!w) {
        std::fprintf(stderr, "non ouvert\n");
        return 4;
    }
    banc::Peindre();
    banc::Dire("ouvert", banc::Processeur() - t0);

    double dialogue = -1;
    std::string detail;
    w->ExecuterDialogue = [&](QDialog& q) {
        if (auto* d = dynamic_cast<TDlg121*>(&q); d && (commande == "drc" || commande == "drc_max")) {
            d->FormShow();
            if (commande == "drc_max") d->SN1->SetValeurR(10);
            d->show();
            QApplication::processEvents();
            const double a = banc::Processeur();
            d->SpeedButton3Click();
            dialogue = banc::Processeur();
            detail = "verification=" + std::to_string(dialogue - a) + " pastilles=" +
                     std::to_string(d->PastillesDRC.Count()) + " segments=" + std::to_string(d->SegmentsDRC.Count());
            return int(QDialog::Accepted);
        }
        if (auto* d = dynamic_cast<TDlg121*>(&q);
            d && (commande == "rapport" || commande == "trc" || commande == "comparer")) {
            d->Editer = [](const std::string&) {};
            d->show();
            QApplication::processEvents();
            if (commande == "rapport") d->SB1Click();
            else d->SB2Click();
            if (commande == "comparer") {
                // The snapshot compared with itself, read as the transfer file.
                d->Edit_TRA->setText(QString::fromStdString(d->CheminSnapshot));
                const double a = banc::Processeur();
                d->SB15Click();
                detail = "comparaison=" + std::to_string(banc::Processeur() - a);
            }
            dialogue = banc::Processeur();
            return int(QDialog::Rejected);
        }
        if (auto* d = dynamic_cast<TDlg122*>(&q)) {
            d->show();
            QApplication::processEvents();
            if (commande == "planmasse_iso_min" || commande == "planmasse_iso_max") {
                const double iso = commande == "planmasse_iso_min" ? 0 : 10;
                d->SN1->SetValeurR(iso);
                d->SN2->SetValeurR(iso);
            }
            d->OK();
            dialogue = banc::Processeur();
            return d->result();
        }
        if (auto* d = dynamic_cast<TDlg118*>(&q)) {
            d->Editer = [](const std::string&) {};
            d->show();
            QApplication::processEvents();
            d->SB1Click();
            return int(QDialog::Rejected);
        }
        if (auto* d = dynamic_cast<TDlg125*>(&q)) {
            d->Editer = [](const std::string&) {};
            d->show();
            QApplication::processEvents();
            if (commande == "detourage_hpgl") d->BtnHPGLClick();
            else d->BtnISOClick();
            return int(QDialog::Rejected);
        }
        if (auto* d = dynamic_cast<TDlg116*>(&q)) {
            d->show();
            QApplication::processEvents();
            if (commande == "imprimer_superpose") {
                d->RB4->click();
                for (QCheckBox* c : {d->CBsup1, d->CBsup2, d->CBSup3, d->CBSup4}) c->setChecked(true);
            } else if (commande == "imprimer_composant") {
                d->RB2->click();
            } else if (commande == "imprimer_implantation" || commande == "imprimer_implantation_cms") {
                d->RB3->click();
                (commande == "imprimer_implantation" ? d->RBCMSCu : d->RBCMSCo)->click();
            } else if (commande == "imprimer_echelle_min" || commande == "imprimer_echelle_max") {
                d->RB1->click();
                d->CB21->click();
                d->SN1->SetValeurR(commande == "imprimer_echelle_min" ? 0.1 : 10);
                for (QCheckBox* c : {d->CB20, d->CB24})
                    if (!c->isChecked()) c->click();
            } else {
                d->RB2->click();
            }
            d->BtnPrintClick();
            dialogue = banc::Processeur();
            return int(QDialog::Rejected);
        }
        if (auto* d = dynamic_cast<TDlg119*>(&q)) {
            d->show();
            QApplication::processEvents();
            d->SB06Click();
            return int(QDialog::Accepted);
        }
        if (auto* d = dynamic_cast<TDlg114*>(&q)) {
            // The routing parameters, set as a user sets them, then OK.
            const TRoutageExtreme* r = RoutageExtreme(commande);
            d->show();
            QApplication::processEvents();
            if (r && r->Largeur >= 0) d->CB1->setCurrentIndex(r->Largeur);
            if (r && r->Pas >= 0) d->CB2->setCurrentIndex(r->Pas);
            if (r && r->Ecart >= 0) d->CB3->setCurrentIndex(r->Ecart);
            if (r && r->DeuxPasses) {
                d->RB1->click();
                d->ChB1->setChecked(true);
            }
            if (r && r->Libre >= 0) {
                d->RB11->click();
                d->SN1->SetValeurR(r->Libre);
            }
            d->OKClick();
            return d->result();
        }
        // The list and the others: shown and painted, then closed.
        q.show();
        QApplication::processEvents();
        dialogue = banc::Processeur();
        return int(QDialog::Rejected);
    };
    w->ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return chemin; };

    // "rien" only opens: what the document costs to open, and what its
    // opening said (bench/demarrage.py checks its documents are accepted).
    if (commande == "rien") {
        banc::Dire("fait", 0);
        std::fflush(stderr);
        std::_Exit(0);
    }

    // The block tools: a rectangle drawn over the whole window, its
    // whole board in view (as opened: the view is set, and painted, before
    // the command is timed).
    const int largeur = w->SB->width(), hauteur = w->SB->height();
    if (commande.rfind("bloc_", 0) == 0 || commande == "presse_papiers") {
        w->Btn_VueEntier();
        banc::Peindre();
    }
    auto rectangle = [&](int bouton) {
        mdi.SBClick(bouton);
        w->SBMouseDown(ssGauche, 1, 1);
        w->SBMouseMove(ssGauche, largeur / 2, hauteur / 2);
        w->SBMouseMove(ssGauche, largeur - 2, hauteur - 2);
        w->SBMouseUp(ssGauche, largeur - 2, hauteur - 2);
        banc::Peindre();
    };
    auto porterPuisPoser = [&](bool tourner) {
        w->SBMouseMove(0, largeur / 2 + 20, hauteur / 2 + 20);
        banc::Peindre();
        if (tourner) {
            w->SBMouseDown(ssDroit, largeur / 2 + 20, hauteur / 2 + 20);
            w->SBMouseUp(ssDroit, largeur / 2 + 20, hauteur / 2 + 20);
            banc::Peindre();
        }
        w->SBMouseDown(ssGauche, largeur / 2 + 20, hauteur / 2 + 20);
        w->SBMouseUp(ssGauche, largeur / 2 + 20, hauteur / 2 + 20);
    };

    // Printing goes to a PDF file, the name proposed taken as a user would.
    std::string imprime;
    if (Impression(commande)) {
        auto pdf = std::make_unique<platform::TImprimanteQt>(QString(), QPageSize(QPageSize::A4),
                                                             QMarginsF(5, 5, 5, 5));
        pdf->ChoisirFichierPdf = [](const std::string& p) { return p; };
        pdf->FichierEcrit = [&imprime](const std::string& f) { imprime = f; };
        platform::DefinirImprimante(std::move(pdf));
    }

    // The routing parameters are set before the run, which alone is timed.
    if (RoutageExtreme(commande)) {
        mdi.ChildMenu(71);
        banc::Peindre();
    }

    const double t1 = banc::Processeur();
    if (commande == "drc" || commande == "drc_max")
        mdi.ChildMenu(364);
    else if (commande == "routage" || RoutageExtreme(commande))
        mdi.ChildMenu(72);
    else if (commande == "liste")
        mdi.ChildMenu(361);
    else if (commande == "gerber")
        mdi.ChildMenu(520);
    else if (commande == "sauver") {
        w->FichierSale();
        mdi.ChildMenu(3);
    } else if (commande == "renumeroter")
        mdi.ChildMenu(313);
    else if (commande == "rapport" || commande == "trc" || commande == "comparer")
        mdi.ChildMenu(364);
    else if (Impression(commande))
        mdi.ChildMenu(12);
    else if (commande.rfind("planmasse", 0) == 0)
        mdi.ChildMenu(540);
    else if (commande == "percage")
        mdi.ChildMenu(510);
    else if (commande == "detourage_iso" || commande == "detourage_hpgl")
        mdi.ChildMenu(530);
    else if (commande == "bloc_supprimer") {
        rectangle(702);
        const double a = banc::Processeur();
        detail = "suppression=" + std::to_string(a - t1) + " composants=" +
                 std::to_string(w->Zoduv().LCom.Count());
        mdi.SBClick(602);
        banc::Peindre();
        detail += " annulation=" + std::to_string(banc::Processeur() - a) + " composants=" +
                  std::to_string(w->Zoduv().LCom.Count());
    } else if (commande == "bloc_deplacer") {
        rectangle(701);
        porterPuisPoser(true);
        detail = "composants=" + std::to_string(w->Zoduv().LCom.Count());
    } else if (commande == "bloc_copier") {
        rectangle(700);
        porterPuisPoser(false);
        detail = "composants=" + std::to_string(w->Zoduv().LCom.Count());
    } else if (commande == "presse_papiers") {
        // "Copier une partie" from the menu, its rectangle over the window.
        mdi.ChildMenu(61);
        w->SBMouseDown(ssGauche, 1, 1);
        w->SBMouseMove(ssGauche, largeur / 2, hauteur / 2);
        w->SBMouseMove(ssGauche, largeur - 2, hauteur - 2);
        w->SBMouseUp(ssGauche, largeur - 2, hauteur - 2);
    }
    else {
        std::fprintf(stderr, "commande inconnue: %s\n", commande.c_str());
        return 2;
    }
    banc::Peindre();
    const double t2 = banc::Processeur();
    if (Impression(commande))
        detail = "pdf=" + imprime;
    if (commande.rfind("routage", 0) == 0) {
        // The tracks' fingerprint, in list order: a change of the router that
        // must not change its paths shows here.
        const TListObjet& pistes = w->Zoduv().LSeg;
        uint64_t empreinte = 0xcbf29ce484222325ull;
        auto melanger = [&](int64_t v) {
            for (int k = 0; k < 8; ++k, v >>= 8)
                empreinte = (empreinte ^ static_cast<uint8_t>(v)) * 0x100000001b3ull;
        };
        for (int i = 0; i < pistes.Count(); ++i)
            if (const auto* s = dynamic_cast<const TSegment*>(pistes.Items(i)))
                for (const int64_t v : {int64_t{s->A1.X}, int64_t{s->A1.Y}, int64_t{s->A2.X}, int64_t{s->A2.Y},
                                        int64_t{s->Reseau}, int64_t{s->Piste}, int64_t{s->Largeur}, int64_t{s->Face}})
                    melanger(v);
        char hexa[17];
        std::snprintf(hexa, sizeof hexa, "%016llx", static_cast<unsigned long long>(empreinte));
        detail = "pistes=" + std::to_string(pistes.Count()) + " empreinte=" + hexa;
    }
    if ((commande == "drc" || commande == "drc_max") && dialogue >= 0)
        detail += " fermeture=" + std::to_string(t2 - dialogue);
    banc::Dire("fait", t2 - t1, detail);
    std::fflush(stderr);
    // No teardown: the runner has its figures, and the frame's closing
    // writes settings it does not need.
    std::_Exit(0);
}
