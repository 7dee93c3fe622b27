/*
 * Builds the information box: a drawn picture, the title, the version and a panel that scrolls
 * lines about the program and the system it runs on. LignesInfo gathers those lines once, when the
 * box is constructed, and the panel plays them in a loop from then on. A click on the panel comes
 * back through its OnClick to BasculerVitesse, which switches between two scroll speeds. Scroll
 * and the panel's interval have to change together.
 */
#include "primitives/widgets/dialinfo.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "primitives/widgets/SecretPanel.h"

namespace {

// The picture at the left of the box: a small board with its tracks and pads.
QImage ImageCarte()
{
    QImage im(64, 96, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the rounded board leaves its corners uncovered.
    im.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x0B, 0x4F, 0x22), 2));
    p.setBrush(QColor(0x1E, 0x7B, 0x3A));
    p.drawRoundedRect(QRectF(4, 4, 56, 88), 4, 4);
    const QColor cuivre(0xE0, 0xA5, 0x4A);
    p.setPen(QPen(cuivre, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(16, 16), QPointF(16, 40), QPointF(48, 56), QPointF(48, 80)}));
    p.drawPolyline(QPolygonF({QPointF(32, 16), QPointF(32, 30), QPointF(48, 38)}));
    p.drawLine(QPointF(16, 64), QPointF(32, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(cuivre);
    for (const QPointF c : {QPointF(16, 16), QPointF(32, 16), QPointF(48, 38), QPointF(48, 80), QPointF(16, 64),
                            QPointF(32, 80)})
        p.drawEllipse(c, 5, 5);
    // Smaller discs in the board's colour turn the copper ones into rings: radius 5 less radius 2
    // leaves 3 pixels of copper around each hole.
    p.setBrush(QColor(0x1E, 0x7B, 0x3A));
    for (const QPointF c : {QPointF(16, 16), QPointF(32, 16), QPointF(48, 38), QPointF(48, 80), QPointF(16, 64),
                            QPointF(32, 80)})
        p.drawEllipse(c, 2, 2);
    return im;
}

} // namespace

std::string NomFamilleWindows(TVersionWindows v)
{
    switch (v) {
    case TVersionWindows::WIN95: return "Windows 95";
    case TVersionWindows::WIN98: return "Windows 98";
    case TVersionWindows::WIN32s: return "Win32s";
    case TVersionWindows::WINNT351: return "Windows NT3.51";
    case TVersionWindows::WINNT4: return "Windows NT4";
    case TVersionWindows::WIN2000: return "Windows 2000";
    case TVersionWindows::WINError: return "inconnue";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "inconnue";
}

// The order here is the order on screen. Empty strings are spacers: they take up a full line of
// scrolling.
std::vector<std::string> LignesInfo(const TVersion& version, const std::string& titre)
{
    return {
        " -+-+-+- LOGICIEL -+-+-+- ",
        titre,
        TexteVersionInfo(version),
        "Build: " + std::to_string(GetNumeroBuild()),
        "",
        " -+-+-+- SOCIETE -+-+-+- ",
        "Varnosti CAO",
        "Conception assistée",
        "de circuits électroniques",
        "Saisie de schémas : Dravenel",
        "Éditeur de symboles : Kolmerig",
        "Routage de typons : Plavirex",
        "Éditeur d'empreintes : Riroreraz",
        "Une suite, quatre programmes",
        "",
        "Interface : Qt 6",
        "Images JPEG : libjpeg-turbo",
        "Polices : Liberation et DejaVu",
        " -+-+-+- SYSTEME -+-+-+- ",
        // The system this runs on: its distribution and kernel.
        "Système: ",
        NomDistribution(),
        TexteNoyau(),
        "Processeur:",
        GetTexteProcesseur(),
        "",
        "Merci d'utiliser nos logiciels.",
        "Bonne conception !",
    };
}

TDlgInfo::TDlgInfo(QWidget* owner, const TVersion& version, const std::string& titre) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgInfo"));
    setWindowTitle(QStringLiteral("Information"));
    setFixedSize(422, 312);

    Label1 = new QLabel(QString::fromStdString(titre), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont grand = Label1->font();
    grand.setPixelSize(26);
    grand.setBold(true);
    Label1->setFont(grand);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(100, 10, 312, 36);

    Label13 = new QLabel(QString::fromStdString(TexteVersionInfo(version)), this);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setAlignment(Qt::AlignCenter);
    // Grows with the font, but the panel starts at 76, so beyond 28 pixels the label would reach
    // into it.
    Label13->setGeometry(100, 48, 312, std::max(18, Label13->sizeHint().height()));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(QPixmap::fromImage(ImageCarte()));
    // The same size as the drawn image, which is therefore neither cut nor padded.
    Image2->setGeometry(20, 90, 64, 96);

    SP = new TSecretPanel(this);
    SP->setObjectName(QStringLiteral("SP"));
    SP->setGeometry(112, 76, 289, 185);
    // Without this the panel would stop by itself at the end of the text and go blank.
    SP->Cycled = true;
    SP->SetInterval(20);
    SP->SetLines(LignesInfo(version, titre));
    SP->OnClick = [this](QObject*) { BasculerVitesse(); };

    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setGeometry(171, 274, 80, 27);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);

    // Comes after the geometry and the lines, so that the text is measured once, at its final
    // size.
    SP->Play();
    // True stands for the fast interval, and so must agree with the 20 set above.
    Scroll = true;
}

void TDlgInfo::BasculerVitesse()
{
    // The first click gives 100 ms, the second 20 again, and the text goes on from where it is.
    // With the 27 lines at a pitch of 16 in a height of 177, a pass is 177 + 432 = 609 steps:
    // about 12 seconds fast, 61 slow.
    SP->SetInterval(Scroll ? 100 : 20);
    Scroll = !Scroll;
}
