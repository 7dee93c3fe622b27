#include "primitives/widgets/Unit_Wait.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "platform/qt/PlaceEcran.h"
#include "primitives/widgets/PompeMessages.h"

TWait::TWait(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Wait"));
    setWindowTitle(QStringLiteral("Wait"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(336, 110);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setPixelSize(13);
    Label1->setFont(f);
    Label1->setGeometry(16, 20, 304, 20);

    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setRange(0, 100);
    PB->setValue(0);
    PB->setTextVisible(false);
    PB->setGeometry(16, 20, 304, 20);

    Label2 = new QLabel(QStringLiteral("Durée"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 60, 304, 20);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TWait::Timer1Timer);
    platform::AjouterOccupation(&m_sousLesBoites);
}

TWait::~TWait()
{
    platform::RetirerOccupation(&m_sousLesBoites);
}

void TWait::TSousLesBoites::Suspendre()
{
    // The window belongs to the windowing thread; a box asked for from
    // another thread leaves it alone.
    if (QThread::currentThread() != m_wait.thread())
        return;
    // A box may open from another box's event loop: each keeps its own.
    m_visible.push_back(m_wait.isVisible());
    m_wait.hide();
}

void TWait::TSousLesBoites::Reprendre()
{
    if (QThread::currentThread() != m_wait.thread() || m_visible.empty())
        return;
    const bool visible = m_visible.back();
    m_visible.pop_back();
    if (visible)
        m_wait.show();
}

int TWait::Left_defaut()
{
    const QScreen* e = QGuiApplication::primaryScreen();
    return Left_defaut(e ? e->geometry().width() : 1024);
}

int TWait::Top_defaut()
{
    const QScreen* e = QGuiApplication::primaryScreen();
    return Top_defaut(e ? e->geometry().height() : 768);
}

void TWait::Montrer()
{
    // Commands that show it often run from a modal dialog (a print, a
    // clearance check). A window that dialog blocks gets no key at all, not
    // even through the application's filters, and the window manager may
    // stack it under the dialog: owned by the dialog, it stands above it and
    // hears Esc. Otherwise it belongs to its parent's window (or, without
    // one, to the program's frame, which takes the windows nobody owns).
    QWidget* proprietaire = QApplication::activeModalWidget();
    if (proprietaire == this)
        proprietaire = nullptr;
    if (!proprietaire && parentWidget())
        proprietaire = parentWidget()->window();
    winId();
    QWindow* fenetre = windowHandle();
    QWindow* maitre = proprietaire ? proprietaire->windowHandle() : nullptr;
    if (fenetre && fenetre->transientParent() != maitre)
        fenetre->setTransientParent(maitre);
    show();
}

void TWait::ShowWithBar(const std::string& caption, bool avecDuree)
{
    Montrer();
    setWindowTitle(QString::fromStdString(caption));
    Label2->clear();
    Label2->setVisible(avecDuree);
    PB->setVisible(true);
    Label1->setVisible(false);
    TraiterMessages();
}

void TWait::ShowWithText(const std::string& caption, bool avecDuree)
{
    Montrer();
    setWindowTitle(QString::fromStdString(caption));
    PB->setVisible(false);
    Label1->setVisible(true);
    Label1->setText(QString::fromStdString(caption));
    Label2->clear();
    Label2->setVisible(avecDuree);
    TraiterMessages();
}

void TWait::SetText(const std::string& s)
{
    Label1->setText(QString::fromStdString(s));
    TraiterMessages();
}

void TWait::SetMax(int32_t n)
{
    PB->setMaximum(n);
    if (m_position > n || m_position < PB->minimum())
        m_position = PB->minimum();
    PB->setValue(m_position);
}

void TWait::Inc()
{
    ++m_position;
    if (m_position > PB->maximum())
        m_position = 0;
    PB->setValue(m_position);
    TraiterMessages();
}

void TWait::TraiterMessages()
{
    TraiterMessagesCalcul();
}

void TWait::Timer1Timer()
{
    Label2->setText(QString::fromStdString(TexteDuree(Horloge() - TimeDebut)));
}

void TWait::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        ArretCalcul = true;
        return;
    }
    QWidget::keyPressEvent(e);
}

void TWait::showEvent(QShowEvent* e)
{
    // Its place comes from the options, perhaps from a larger screen, and
    // the screens may have changed since it was last shown.
    platform::RamenerDansEcran(this);
    // The clock ticks only while there is a time to show: a program that
    // waits for nothing wakes for nothing.
    Timer1->start();
    QWidget::showEvent(e);
}

void TWait::hideEvent(QHideEvent* e)
{
    Timer1->stop();
    QWidget::hideEvent(e);
}
