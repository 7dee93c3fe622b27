/*
 * Chooses, places and sizes the picture behind a layout, working directly on the layout's BmpFond
 * so that the preview shows the real thing. The first FormShow copies that picture into
 * m_sauvegarde, which Annuler puts back. Typed values go from the entries to the picture in
 * Appliquer, while the nudge buttons change the picture first and then refill the entries.
 * NoterChangement compares the picture's saved form with the last one seen and reports a
 * difference. OK and Annuler both end in Fermer, after which the dialog deletes itself.
 */
#include "layout/editor/Dial120.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/editor/Scanner.h"
#include "layout/model/Declarations.h"
#include "layout/model/Typon.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/CustomLogo.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

// 0 to 100,000 mm, as the entries allow.
inline constexpr int32_t Limite = 10'000'000;

} // namespace

TDlg120::TDlg120(TTypon& zoduv, QWidget* parent)
    : QDialog(parent, Qt::Dialog), Zoduv(zoduv), m_sauvegarde(std::make_unique<TBmpFond>())
{
    auto* principal = ColonneDialogue(this, "Dlg120", "Image d'arrière plan");
    setModal(false);
    Pages = new TJppPageControl;
    Pages->setObjectName("JppPageControl1");

    auto* p1 = new QWidget;
    auto* g1 = new QGridLayout(p1);
    Edit1 = new QLineEdit;
    Edit1->setObjectName("Edit1");
    g1->addWidget(Edit1, 0, 0, 1, 3);
    g1->addWidget(new QLabel("Existant:"), 1, 0);
    SBtn3 = new QToolButton;
    SBtn3->setText("Parcourir...");
    g1->addWidget(SBtn3, 1, 1);
    g1->addWidget(new QLabel("Scanner:"), 2, 0);
    SBtn1 = new QToolButton;
    SBtn1->setText("Source...");
    SBtn2 = new QToolButton;
    SBtn2->setText("Scanner...");
    g1->addWidget(SBtn1, 2, 1);
    g1->addWidget(SBtn2, 2, 2);
    CB1 = new QCheckBox("Afficher l'image");
    CB1->setObjectName("CB1");
    CB1->setChecked(true);
    g1->addWidget(CB1, 3, 0, 1, 3);
    g1->setRowStretch(4, 1);
    Pages->addTab(p1, "Fichier");

    SN1 = EntreeMillimetres("SN1", "Position", 0, 100000, 1);
    SN2 = EntreeMillimetres("SN2", "Position", 0, 100000, 1);
    SN3 = EntreeMillimetres("SN3", "Taille", 0, 100000, 1);
    SN4 = EntreeMillimetres("SN4", "Taille", 0, 100000, 1);
    const char* legendes[] = {"<<", "<", ">", ">>"};
    // Tags run in fours, one group for each value: 1 to 4 for PosX, 5 to 8 for PosY, 9 to 12 for
    // L, 13 to 16 for H. Within a group the order is large decrease, small decrease, small
    // increase, large increase, and Decaler relies on it. SB[0] stays null.
    for (int tag = 1; tag <= 16; ++tag) {
        auto* b = new QToolButton;
        b->setObjectName(QString("SB%1").arg(tag));
        b->setText(legendes[(tag - 1) % 4]);
        b->setProperty("Tag", tag);
        SB[static_cast<size_t>(tag)] = b;
        // A press starts the repeat and the click, which comes at release, makes one step of its
        // own. A press shorter than the timer's 100 ms therefore moves once; one held for 350 ms
        // moves about three times, then once more.
        connect(b, &QToolButton::pressed, this, [this, tag] { SBMouseDown(tag); });
        connect(b, &QToolButton::released, this, [this] { SBMouseUp(); });
        connect(b, &QToolButton::clicked, this, [this, tag] { G1Click(tag); });
    }
    // tagPos and tagTaille are the first tags of their groups: two buttons go left of the entry to
    // decrease it, two right of it to increase it.
    auto page = [&](const char* titre, TSaisieNombre* pos, int tagPos, TSaisieNombre* taille, int tagTaille) {
        auto* p = new QWidget;
        auto* v = new QVBoxLayout(p);
        for (auto [sn, tag] : {std::pair{pos, tagPos}, std::pair{taille, tagTaille}}) {
            auto* h = new QHBoxLayout;
            h->addWidget(SB[static_cast<size_t>(tag)]);
            h->addWidget(SB[static_cast<size_t>(tag + 1)]);
            h->addWidget(sn, 1);
            h->addWidget(SB[static_cast<size_t>(tag + 2)]);
            h->addWidget(SB[static_cast<size_t>(tag + 3)]);
            v->addLayout(h);
        }
        v->addStretch(1);
        Pages->addTab(p, titre);
    };
    // Horizontal pairs PosX with L (tags 1 and 9), Vertical pairs PosY with H (tags 5 and 13).
    page("Horizontal", SN1, 1, SN3, 9);
    page("Vertical", SN2, 5, SN4, 13);
    principal->addWidget(Pages);

    auto* boutons = new QHBoxLayout;
    Button1 = new QPushButton("Aperçu");
    Button1->setObjectName("Button1");
    auto* ok = new QPushButton("OK");
    ok->setObjectName("BitBtn1");
    auto* annuler = new QPushButton("Annuler");
    annuler->setObjectName("BitBtn2");
    auto* aide = new QPushButton("Aide");
    aide->setObjectName("BitBtn3");
    boutons->addWidget(Button1);
    boutons->addStretch(1);
    for (QPushButton* b : {ok, annuler, aide})
        boutons->addWidget(b);
    principal->addLayout(boutons);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    ChoisirFichier = [this] {
        // Opened where the entry's name stands, that name chosen: "Ouvrir"
        // then gives the board's picture, not a namesake in the folder the
        // program runs in.
        const std::string chemin = CheminImage(Edit1->text().toStdString());
        const std::string existant = FichierImageExistant(chemin);
        const QString depart = QString::fromStdString(existant.empty() ? chemin : existant);
        return QFileDialog::getOpenFileName(this, QString(), depart, "Image BMP (*.bmp)").toStdString();
    };
    ChoisirSource = [this](const std::vector<std::string>& sources) {
        QStringList l;
        for (const std::string& s : sources)
            l << QString::fromStdString(s);
        bool ok = false;
        const QString choix = QInputDialog::getItem(this, "Source", "Source:", l, 0, false, &ok);
        // A cancelled choice gives an empty string, which SBtn1Click takes as no choice.
        return ok ? choix.toStdString() : std::string();
    };
    PixelsParPouce = [] {
        const QScreen* e = QGuiApplication::primaryScreen();
        return e ? static_cast<int>(e->logicalDotsPerInchY()) : 96;
    };
    // Without a scanner both buttons stay off.
    const bool scanner = scanner::Disponible();
    SBtn1->setEnabled(scanner);
    SBtn2->setEnabled(scanner);

    connect(SBtn3, &QToolButton::clicked, this, [this] { OnClickP(); });
    connect(SBtn1, &QToolButton::clicked, this, [this] { SBtn1Click(); });
    connect(SBtn2, &QToolButton::clicked, this, [this] { SBtn2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Apercu(); });
    connect(ok, &QPushButton::clicked, this, [this] { OK(); });
    connect(annuler, &QPushButton::clicked, this, [this] { Annuler(); });
    connect(aide, &QPushButton::clicked, this, [] { OuvrirAide("dlg_ImageAP"); });
}

TDlg120::~TDlg120() = default;

void TDlg120::showEvent(QShowEvent* e)
{
    // The entries are filled before the base class handles the event.
    FormShow();
    QDialog::showEvent(e);
}

void TDlg120::closeEvent(QCloseEvent* e)
{
    // The title bar's close button is a Cancel.
    if (!m_fini) {
        // Annuler puts the picture back and ends in Fermer, which sets m_fini and schedules the
        // deletion, so the dialog goes even though this event is ignored. A close coming from
        // Fermer finds m_fini set and takes the normal path below.
        Annuler();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TDlg120::FormShow()
{
    // A window can be shown several times. A second pass would copy the already edited picture
    // over the backup, and Annuler could no longer restore the first one.
    if (!m_premier)
        return;
    m_premier = false;
    const TBmpFond& f = *Zoduv.Div->BmpFond;
    m_sauvegarde->Assign(f);
    SN1->SetValeurR(f.PosX / 100.0);
    SN2->SetValeurR(f.PosY / 100.0);
    SN3->SetValeurR(f.L / 100.0);
    SN4->SetValeurR(f.H / 100.0);
    CB1->setChecked(f.Visible);
    Edit1->setText(QString::fromStdString(f.NomFichier));
    // The starting point for NoterChangement; left empty, it would make the first call report a
    // change that never happened.
    m_ecrit = f.EcrireFichier();
}

void TDlg120::NoterChangement()
{
    std::string ecrit = Zoduv.Div->BmpFond->EcrireFichier();
    if (ecrit == m_ecrit)
        return;
    // Stored before the callback, so that each difference is reported once. Moving a value away
    // and back makes two reports, since the comparison is with the last record and not with the
    // opening one.
    m_ecrit = std::move(ecrit);
    if (Change)
        Change();
}

bool TDlg120::Appliquer()
{
    const bool ok = AppliquerSaisie();
    // Done even when the entries are refused, because some fields may have been written before the
    // refusal.
    NoterChangement();
    return ok;
}

bool TDlg120::AppliquerSaisie()
{
    TBmpFond& f = *Zoduv.Div->BmpFond;
    // All four entries are checked before one is written, so position and size change together or
    // not at all.
    if (SN1->ValeurValide(true) && SN2->ValeurValide(true) && SN3->ValeurValide(true) && SN4->ValeurValide(true)) {
        // Millimetres become hundredths by rounding, not truncation: 0.29 * 100 falls just under
        // 29 in binary floating point and would lose a hundredth. The typed sizes are kept when a
        // new name is loaded below, as that call asks for no recalculation.
        f.PosX = platform::Round(SN1->GetValeurR() * 100);
        f.PosY = platform::Round(SN2->GetValeurR() * 100);
        f.L = platform::Round(SN3->GetValeurR() * 100);
        f.H = platform::Round(SN4->GetValeurR() * 100);
        f.Visible = CB1->isChecked();
        // A name typed in the entry is taken as "Parcourir..." takes a file:
        // its picture is loaded, so that the board never shows one picture
        // under another's name, and a damaged one is refused.
        if (Edit1->text().toStdString() != f.NomFichier && !LireImageSaisie(false))
            return f.NameOK(Zoduv.NomFichier);
    }
    // A refused picture has already returned above with its own warning, so the user gets one
    // message and not two.
    if (!f.NameOK(Zoduv.NomFichier)) {
        platform::MessageAvertissement("Fichier non trouvé");
        return false;
    }
    return true;
}

void TDlg120::Apercu()
{
    // Nothing is repainted when Appliquer fails, though values it wrote before failing stay in the
    // picture.
    if (Appliquer() && Rafraichir)
        Rafraichir();
}

void TDlg120::OK()
{
    // A picture refused keeps the dialog open for another choice, its
    // message read.
    m_refusee = false;
    // Apercu returns nothing, so m_refusee alone tells of a refusal. A file that is not found
    // gives a warning but does not keep the dialog open.
    Apercu();
    if (m_refusee)
        return;
    Fermer();
}

void TDlg120::Annuler()
{
    TBmpFond& f = *Zoduv.Div->BmpFond;
    // Compared before Assign, after which the two records would be equal.
    const bool change = f.EcrireFichier() != m_sauvegarde->EcrireFichier();
    f.Assign(*m_sauvegarde);
    if (Rafraichir && f.NameOK(Zoduv.NomFichier))
        Rafraichir();
    if (Annule)
        Annule(change);
    Fermer();
}

void TDlg120::Fermer()
{
    // Must come before close(): closeEvent would otherwise take the closing for a cancel and undo
    // what OK has just applied.
    m_fini = true;
    Timer1->stop();
    close();
    // Deletion waits for the event loop, because this runs inside a slot of one of the dialog's
    // own buttons. Nothing may keep a pointer to the dialog past that point.
    deleteLater();
}

std::string TDlg120::CheminImage(const std::string& nom) const
{
    const std::string chemin = CheminImageDocument(nom, Zoduv.Div->BmpFond->DocumentImage(Zoduv.NomFichier));
    return chemin.empty() ? nom : chemin;
}

bool TDlg120::LireImageSaisie(bool recalculer)
{
    TBmpFond& f = *Zoduv.Div->BmpFond;
    // ChargerFichier works on the name and flags held in the picture, so the former ones are kept
    // here to be put back after a refusal.
    const std::string ancien = f.NomFichier;
    const bool ancienRefuse = f.Refusee;
    const bool ancienTropGrande = f.TropGrande;
    f.NomFichier = Edit1->text().toStdString();
    const std::string raison = f.ChargerFichier(Zoduv.NomFichier, recalculer, PixelsParPouce ? PixelsParPouce() : 96);
    // True means only that the file was not refused. The callers still ask NameOK whether it was
    // found.
    if (!f.Refusee)
        return true;
    // A refused file leaves the picture as it was: the board keeps it under
    // its own name, and so does the entry, which OK and the preview take.
    const std::string nom = f.NomFichier;
    // Read before the old flag goes back, since the message below speaks of the refused file.
    const bool tropGrande = f.TropGrande;
    f.NomFichier = ancien;
    f.Refusee = ancienRefuse;
    f.TropGrande = ancienTropGrande;
    // With the entry equal to the picture's name again, the next Appliquer does not load the
    // refused file a second time.
    Edit1->setText(QString::fromStdString(ancien));
    m_refusee = true;
    platform::MessageAvertissement(nom + ": " + (tropGrande ? "Image trop grande pour être affichée" : "Fichier image non valide")
                                   + "\n" + raison);
    return false;
}

void TDlg120::ChargerImage()
{
    if (!LireImageSaisie(true))
        return;
    TBmpFond& f = *Zoduv.Div->BmpFond;
    if (!f.NameOK(Zoduv.NomFichier)) {
        // The new name stays in the picture although its file is missing, so the change is
        // reported. Position and size entries are left alone.
        NoterChangement();
        platform::MessageAvertissement("Fichier non trouvé");
        return;
    }
    // A newly loaded picture starts at the layout's origin. The entries must follow at once,
    // because Appliquer copies them over the picture and old numbers would undo both this position
    // and the size just computed.
    f.PosX = Zoduv.Div->Origine.X;
    f.PosY = Zoduv.Div->Origine.Y;
    SN1->SetValeurR(f.PosX / 100.0);
    SN2->SetValeurR(f.PosY / 100.0);
    SN3->SetValeurR(f.L / 100.0);
    SN4->SetValeurR(f.H / 100.0);
    NoterChangement();
}

void TDlg120::OnClickP()
{
    const std::string f = ChoisirFichier ? ChoisirFichier() : std::string();
    if (f.empty())
        return;
    Edit1->setText(QString::fromStdString(f));
    // The tick reaches the picture with the next Appliquer; choosing a file does not repaint the
    // board by itself.
    CB1->setChecked(true);
    ChargerImage();
}

void TDlg120::SBtn1Click()
{
    scanner::TResultat resultat;
    const std::vector<std::string> sources = scanner::Sources(&resultat);
    // A stop ends without a message, unlike an empty list of sources.
    if (resultat.Arrete)
        return;
    if (sources.empty()) {
        platform::MessageAvertissement(resultat.Erreur.empty() ? std::string("Aucun scanner trouvé")
                                                               : "Aucun scanner trouvé" + std::string("\n")
                                                                     + resultat.Erreur);
        return;
    }
    const std::string choix = ChoisirSource ? ChoisirSource(sources) : std::string();
    // Written through the returned reference; a cancelled choice leaves the former source in
    // place.
    if (!choix.empty())
        scanner::SourceChoisie() = choix;
}

void TDlg120::SBtn2Click()
{
    std::string cible = Edit1->text().toStdString();
    if (cible.empty()) {
        const std::string nom = ExtractFileName(Zoduv.NomFichier);
        // With no name entered, the scan takes the layout's: carte.abc gives carte.bmp in the
        // PV_RepTyp folder.
        cible = (std::filesystem::path(OptionDossier.PV_RepTyp) / std::filesystem::path(nom).replace_extension(".bmp"))
                    .string();
    }
    // The scan goes where the picture is then looked for.
    const std::string fichier = CheminImage(cible);
    // An existing picture is replaced only when the user says so.
    if (!FichierImageExistant(fichier).empty()
        && !platform::QuestionOuiNon("Le fichier " + fichier + " existe déjà." + "\n" + "Ecraser ce fichier" + " ?"))
        return;
    // The entry receives the name as given, not the resolved path, so a relative name stays
    // relative to the board.
    Edit1->setText(QString::fromStdString(cible));
    const scanner::TResultat resultat = scanner::Acquerir(fichier);
    if (resultat.Reussi) {
        Zoduv.Div->BmpFond->NomFichier = cible;
        CB1->setChecked(true);
        ChargerImage();
        // Writes the tick to the picture and repaints, which ChargerImage does not do.
        Apercu();
    } else if (!resultat.Arrete) {
        // The picture already there (if any) is not reloaded as if it were
        // the scan: the user is told what the scanner said.
        platform::MessageAvertissement("La numérisation a échoué." + std::string("\n") + resultat.Erreur);
    }
}

void TDlg120::Decaler(int tag)
{
    TBmpFond& f = *Zoduv.Div->BmpFond;
    // In hundredths of a millimetre: 0.05 mm for the inner buttons, 1 mm for the outer ones. At
    // ten repeats a second, an outer button moves about 10 mm each second.
    static constexpr int32_t Pas[] = {-100, -5, 5, 100};
    // Tag 6 gives (6 - 1) % 4 = 1, a step of -5, and falls in the second group, so PosY loses 0.05
    // mm.
    const int32_t d = Pas[(tag - 1) % 4];
    // The sum is made in 64 bits and then held between 0 and Limite, so it cannot overflow: a
    // value of 3 with a step of -5 becomes 0.
    int32_t* champ = tag <= 4 ? &f.PosX : tag <= 8 ? &f.PosY : tag <= 12 ? &f.L : &f.H;
    *champ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(*champ) + d, 0, Limite));
    NoterChangement();
}

void TDlg120::AfficherValeurs()
{
    const TBmpFond& f = *Zoduv.Div->BmpFond;
    // The entries are refilled before Apercu, which reads them back into the picture; in the other
    // order the nudge would be lost.
    SN1->SetValeurR(f.PosX / 100.0);
    SN2->SetValeurR(f.PosY / 100.0);
    SN3->SetValeurR(f.L / 100.0);
    SN4->SetValeurR(f.H / 100.0);
    Apercu();
}

void TDlg120::SBMouseDown(int tag)
{
    BoutonRepete = tag;
    Timer1->start();
}

// BoutonRepete keeps its last tag; stopping the timer is what ends the repeat.
void TDlg120::SBMouseUp() { Timer1->stop(); }

void TDlg120::G1Click(int tag)
{
    Decaler(tag);
    AfficherValeurs();
}

void TDlg120::Timer1Timer()
{
    // BoutonRepete is 0 until a first press, and Decaler would then index its steps with (0 - 1) %
    // 4 = -1, outside the array.
    if (BoutonRepete < 1 || BoutonRepete > 16)
        return;
    Decaler(BoutonRepete);
    AfficherValeurs();
}
