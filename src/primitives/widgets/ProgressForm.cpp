/*
 * Shows the progress of a zip operation in a small modal window and passes a cancel request back
 * to the TZip. The window is shown without a loop of its own, so it repaints and receives clicks
 * only when TraiterMessages is called. Maximum must come before Position, which scales against the
 * total it stores.
 */
#include "primitives/widgets/ProgressForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "platform/ProgrammeCourant.h"
#include "primitives/widgets/FenetresProgramme.h"

namespace {

// The bar counts in thousandths: archives may be larger than an int counts.
constexpr int PasBarreZip = 1000;

} // namespace

TProgressForm::TProgressForm(TZip& zip, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_zip(zip)
{
    setWindowTitle(QString::fromStdString(platform::TitreApplication()));
    setModal(true);
    setFixedSize(300, 100);
    Label = new QLabel(QStringLiteral("Patienter ..."), this);
    Label->setAlignment(Qt::AlignCenter);
    Label->setGeometry(10, 15, 280, 17);
    Barre = new QProgressBar(this);
    Barre->setGeometry(10, 35, 280, 16);
    Barre->setRange(0, PasBarreZip);
    Barre->setValue(0);
    Barre->setTextVisible(false);
    BoutonAnnuler = new QPushButton(QStringLiteral("&Annuler"), this);
    BoutonAnnuler->setGeometry(10, 60, 280, 25);
    BoutonAnnuler->setDefault(true);
    connect(BoutonAnnuler, &QPushButton::clicked, this, [this] {
        // The archive is told to stop first; the window is only hidden, since the unique_ptr made
        // by the factory owns it.
        m_zip.Annuler();
        hide();
    });
}

void TProgressForm::Afficher()
{
    QRect autour;
    if (QWidget* principale = CadreDe(this))
        autour = principale->frameGeometry();
    else if (const QScreen* ecran = QGuiApplication::primaryScreen())
        autour = ecran->availableGeometry();
    // Centres the window on the program's frame, or on the screen when there is none: at 300 x 100
    // its corner lies 150 left of and 50 above the centre.
    if (autour.isValid())
        move(autour.center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    TraiterMessages();
}

void TProgressForm::Texte(const std::string& texte)
{
    // A long path is shown by its end, where the file name is.
    const QString t = QString::fromStdString(texte);
    Label->setText(Label->fontMetrics().elidedText(t, Qt::ElideLeft, Label->width()));
}

void TProgressForm::Maximum(int64_t total)
{
    m_total = total;
    Barre->setValue(0);
}

void TProgressForm::Position(int64_t faits)
{
    // Without a positive total there is no proportion to show, and a zero would divide by zero.
    if (m_total <= 0)
        return;
    // 1,250,000,000 out of 5,000,000,000 gives 250 thousandths; a count beyond the total stays at
    // 1000.
    const int64_t v = std::min<int64_t>(faits, m_total) * PasBarreZip / m_total;
    Barre->setValue(static_cast<int>(v));
}

void TProgressForm::Masquer()
{
    hide();
}

void TProgressForm::TraiterMessages()
{
    QCoreApplication::processEvents();
}

void InstallerProgressionZip()
{
    DefinirFabriqueProgressionZip([](TZip& zip) { return std::make_unique<TProgressForm>(zip); });
}
