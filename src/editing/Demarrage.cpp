#include "editing/Demarrage.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <csignal>

#include "editing/ArretPropre.h"
#include "editing/CadreBase.h"
#include "editing/LigneStatut.h"
#include "editing/OutilsCadre.h"
#include "foundation/Associations.h"
#include "foundation/IconesProgrammes.h"
#include "foundation/InstanceUnique.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/ProgrammeCourant.h"
#include "platform/qt/ActivationFenetre.h"
#include "platform/qt/BoiteMessageQt.h"
#include "platform/qt/CanalLocal.h"
#include "platform/qt/CurseurOccupe.h"
#include "platform/qt/ImprimanteQt.h"
#include "primitives/widgets/FenetresProgramme.h"
#include "primitives/widgets/PompeMessages.h"
#include "primitives/widgets/ProgressForm.h"

void PreparerApplication(QApplication& app, const std::string& titre, int argc, const char* const argv[])
{
    platform::DefinirTitreApplication(titre);
    // No display name: Qt would append it to every window title, and the
    // dialogs' captions are their own ("Couches visibles à l'écran").
    app.setApplicationName(QString::fromStdString(titre));
    DefinirParametres(argc, argv);
    // Every window (frame, document windows, dialogs) takes the program's
    // icon from the application unless it sets its own.
    app.setWindowIcon(IconeProgramme(titre));

    static platform::TBoiteMessageQt boite;
    platform::DefinirBoiteMessage(&boite);
    platform::InstallerOccupationCurseur();
    // New sheets and layouts take their margins from it, and printing needs
    // it: the system's default printer, or the PDF printer when it has none.
    auto imprimante = std::make_unique<platform::TImprimanteQt>();
    AnnoncerImpressions(*imprimante);
    platform::DefinirImprimante(std::move(imprimante));

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    InstallerTraductionsQt(app);
    GarderTitresEntiers();
    InstallerAideProgramme(titre);
    InstallerProgressionZip();
}

namespace {

// Qt 6's French catalogue has no entry for the kinds its file icon provider
// names, so the file dialogs' "Type" column read "Folder" among French texts.
class TTypesFichiersFr : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contexte, const char* source, const char* /*desambiguisation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(source, "Folder") == 0)
            return QStringLiteral("Dossier");
        if (qstrcmp(source, "Drive") == 0)
            return QStringLiteral("Lecteur");
        if (qstrcmp(source, "Unknown") == 0)
            return QStringLiteral("Inconnu");
        return {};
    }
};

} // namespace

std::vector<QTranslator*> InstallerTraductionsQt(QApplication& app)
{
    std::vector<QTranslator*> installes;
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* nom : {"qtbase_fr", "qt_fr"}) {
        auto* t = new QTranslator(&app);
        if (t->load(QString::fromLatin1(nom), dossier)) {
            app.installTranslator(t);
            installes.push_back(t);
        } else {
            delete t;
        }
    }
    auto* types = new TTypesFichiersFr(&app);
    app.installTranslator(types);
    installes.push_back(types);
    return installes;
}

void AnnoncerImpressions(platform::TImprimanteQt& imprimante)
{
    auto annoncer = [](const std::string& texte) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cadre = qobject_cast<TCadreMDI*>(w); cadre && cadre->LigneStatut()) {
                TLigneStatut* ligne = cadre->LigneStatut();
                ligne->Texte(ligne->PanneauMessage(), texte);
                return;
            }
    };
    imprimante.TravailCommence = [annoncer] { annoncer(""); };
    imprimante.FichierEcrit = [annoncer](const std::string& fichier) {
        annoncer("Impression enregistrée dans " + fichier);
    };
}

QIcon IconeProgramme(const std::string& titre)
{
    const std::string svg = IconeSvgProgramme(titre);
    QSvgRenderer dessin(QByteArray::fromStdString(svg));
    QIcon icone;
    if (svg.empty() || !dessin.isValid())
        return icone;
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap image(taille, taille);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        dessin.render(&p);
        p.end();
        icone.addPixmap(image);
    }
    return icone;
}

namespace {

// How long a second start waits for the running copy's answer. That copy
// answers from its event loop, at once when it is idle, within a moment of
// its own start otherwise; one that has not answered by then is stopped or
// hung, and the user is better told so than left waiting with nothing shown.
constexpr int AttenteReponse = 4000; // milliseconds

} // namespace

namespace {

void LimiteTailleFichier(int) {}

} // namespace

void IgnorerLimiteTailleFichier()
{
    struct sigaction sa {};
    sa.sa_handler = LimiteTailleFichier;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &sa, nullptr);
}

bool DemarrerProgramme(QApplication& app, int argc, const char* const argv[], const TDemarrage& programme,
                       platform::TCanalLocal& canal)
{
    IgnorerLimiteTailleFichier();
    InitVersion(programme.soft);
    PreparerApplication(app, programme.titre, argc, argv);
    // From here on an end request waits for the frame instead of killing the
    // process half-way through its start.
    InstallerArretPropre(nullptr);
    RAZOptionDossier(OptionDossierDefaut, programme.electroniqueDabord ? programme.electroniqueDabord() : true);
    OptionDossier = OptionDossierDefaut;

    // What a second start hands over waits until this start's frame is shown.
    canal.Retenir(true);
    std::string chemin;
    bool document = false;
    bool premierEssai = true;
    QDeadlineTimer limite;
    for (;;) {
        const auto autre = InstanceEnCours(canal);
        if (!autre)
            break;
        if (premierEssai) {
            premierEssai = false;
            document = programme.document ? programme.document(chemin) : Parametre(chemin, programme.extension);
            // Said here, by this start: the running copy would not know what
            // was typed.
            if (!document)
                AvertirParametreNonOuvert();
            limite.setRemainingTime(AttenteReponse);
        } else if (limite.hasExpired()) {
            platform::MessageAvertissement(programme.titre + " est déjà en cours d'exécution, mais ne répond pas." +
                                           (document ? "\nLe fichier " + chemin + " n'a pas été ouvert." : ""));
            return false;
        }
        canal.DefinirDelai(int(std::max<qint64>(1, limite.remainingTime())));
        // One exchange: a copy that comes to the front has the document too.
        std::vector<platform::TMessageProgramme> messages{
            {platform::TMessageProgramme::Genre::Activer, {}, platform::HeureUtilisateurDemarrage()}};
        if (document)
            messages.push_back({platform::TMessageProgramme::Genre::Fichier, chemin});
        if (canal.Envoyer(autre->titre, messages))
            return false;
        // No answer: the running copy may be ending (its frame has closed) and
        // its lock goes with it; this start then runs in its place.
    }

    VerifierExtensionAssocie(programme.extension);
    return !ArretDemande();
}

namespace {

void OuvrirRecu(QObject* cadre, const std::string& extension, const std::function<void(const std::string&)>& ouvrir,
                const std::string& chemin)
{
    // A long operation lets the event loop breathe: a document opened in the
    // middle of it would change what it works on. A dialog's loop is no
    // better a place: an import handed over for the board whose own import
    // dialog is up would run inside that import. The document waits for it.
    if (MessagesCalculEnCours() || QApplication::activeModalWidget()) {
        QTimer::singleShot(50, cadre, [=] { OuvrirRecu(cadre, extension, ouvrir, chemin); });
        return;
    }
    if (!extension.empty() &&
        (platform::MinusculesTexte(ExtractFileExt(chemin)) != extension || !FichierExiste(chemin)))
        return;
    ouvrir(chemin);
}

} // namespace

void RecevoirDocuments(platform::TCanalLocal& canal, QObject& cadre, const std::string& extension,
                       std::function<void(const std::string& chemin)> ouvrir)
{
    QObject::connect(&canal, &platform::TCanalLocal::fichierRecu, &cadre,
                     [&cadre, extension, ouvrir = std::move(ouvrir)](const QString& chemin) {
                         OuvrirRecu(&cadre, extension, ouvrir, chemin.toStdString());
                     });
}

void MontrerCadre(TCadreMDI& cadre, platform::TCanalLocal& canal)
{
    QObject::connect(&canal, &platform::TCanalLocal::activationDemandee, &cadre,
                     [&cadre](quint32 heure) { cadre.VenirDevant(heure); });
    InstallerArretPropre(&cadre);
    // Once the frame has closed the program is ending: a second start no
    // longer finds it, and runs on its own instead of handing its document to
    // a program with no window.
    DefinirCadreProgramme(&cadre, [&canal] {
        canal.Fermer();
        TerminerInstance();
    });
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        cadre.setGeometry(ecran->availableGeometry());
    cadre.showMaximized();
    canal.Retenir(false);
}

int BouclePrincipale(QApplication& app, const TCadreMDI& cadre)
{
    if (!cadre.isVisible())
        return 0;
    return app.exec();
}
