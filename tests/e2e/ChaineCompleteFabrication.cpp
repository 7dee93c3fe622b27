// The manufacturing checks of the whole-chain test, apart because the
// layout's faces and the schematic's pins name an enumerator alike: the
// Gerber files Plavirex wrote read by gerbv, its drill and
// milling G-code run by LinuxCNC's interpreter, one PDF page per copper face
// and that page laid over gerbv's drawing of the face.
#include "ChaineCompleteFabrication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "foundation/NomsFichiers.h"
#include "layout/model/Composant.h"
#include "layout/model/Faces.h"
#include "layout/model/Pastille.h"
#include "layout/model/Segment.h"
#include "layout/model/Typon.h"
#include "platform/StringList.h"

namespace {

bool Present(const char* programme) { return !QStandardPaths::findExecutable(programme).isEmpty(); }

struct Sortie {
    int code = -1;
    QString sortie, erreurs;
};

Sortie Lancer(const QString& programme, const QStringList& arguments, const QString& dossier)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(programme, arguments);
    Sortie r;
    if (!p.waitForFinished(60000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.sortie = QString::fromUtf8(p.readAllStandardOutput());
    r.erreurs = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// LinuxCNC's interpreter on a G-code file, with a table of tools 1 to 30.
Sortie RS274(const QString& dossier, const QString& fichier)
{
    platform::TStringList t;
    for (int n = 1; n <= 30; ++n) t.Add("T" + std::to_string(n) + " P" + std::to_string(n) + " D0.5 ;outil");
    t.SaveToFile((dossier + "/outils.tbl").toStdString());
    return Lancer("rs274", {"-t", "outils.tbl", "-g", fichier}, dossier);
}

// The box of the black pixels.
QRect CadreEncre(const QImage& im)
{
    int x0 = im.width(), y0 = im.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < 128) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

int Encre(const QImage& im)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) n += qGray(im.pixel(x, y)) < 128;
    return n;
}

// The black pixels of a picture, as a mask of its ink box.
struct Masque {
    QRect cadre;
    std::vector<uint8_t> encre;
    bool Noir(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < cadre.width() && y < cadre.height() && encre[size_t(y) * size_t(cadre.width()) + size_t(x)];
    }
};

Masque MasqueEncre(const QImage& image)
{
    const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
    int x0 = gris.width(), y0 = gris.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < gris.height(); ++y) {
        const uchar* l = gris.constScanLine(y);
        for (int x = 0; x < gris.width(); ++x)
            if (l[x] < 128) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    }
    Masque m;
    if (x1 < 0) return m;
    m.cadre = QRect(QPoint(x0, y0), QPoint(x1, y1));
    m.encre.resize(size_t(m.cadre.width()) * size_t(m.cadre.height()));
    for (int y = 0; y < m.cadre.height(); ++y) {
        const uchar* l = gris.constScanLine(y0 + y);
        for (int x = 0; x < m.cadre.width(); ++x) m.encre[size_t(y) * size_t(m.cadre.width()) + size_t(x)] = l[x0 + x] < 128;
    }
    return m;
}

// The share of a's ink inside the board, away from its border line by
// marge pixels, that has ink of b within r pixels, the two pictures laid
// over each other by the centres of their ink boxes (the border lines'
// widths differ from one drawing to the other).
double Recouvrement(const Masque& a, const Masque& b, int r, int marge)
{
    const int dx0 = (b.cadre.width() - a.cadre.width()) / 2, dy0 = (b.cadre.height() - a.cadre.height()) / 2;
    long total = 0, trouve = 0;
    for (int y = marge; y < a.cadre.height() - marge; ++y)
        for (int x = marge; x < a.cadre.width() - marge; ++x) {
            if (!a.Noir(x, y)) continue;
            ++total;
            bool proche = false;
            for (int dy = -r; dy <= r && !proche; ++dy)
                for (int dx = -r; dx <= r && !proche; ++dx) proche = b.Noir(x + dx0 + dx, y + dy0 + dy);
            trouve += proche;
        }
    return total ? double(trouve) / double(total) : 0;
}

// What the board house and the workshop take: the Gerber RS274-X files read
// by gerbv, the drill and isolation-milling G-code run by LinuxCNC's
// interpreter, and a PDF print of each copper face.
} // namespace

void VerifierFabrication(const TTypon& typon, const QString& fao, const QString& sortie)
{
    const QString base = fao + "/" + QString::fromStdString(EffacerExtension(ExtractFileName(typon.NomFichier)));
    auto present = [](const char* programme) {
        if (Present(programme)) return true;
        ADD_FAILURE() << programme << " manque (scripts/packages.txt l'installe)";
        return false;
    };

    // Gerber: gerbv reads every file of the board house, saying nothing on
    // its error output, and draws each copper face.
    std::array<QImage, 2> rendusGerbv;
    if (present("gerbv")) {
        QStringList lus;
        for (int n = 1; n <= 6; ++n) lus << base + ".ge" + QString::number(n);
        for (const QString& f : lus) {
            ASSERT_TRUE(QFile::exists(f)) << f.toStdString();
            const QString png = sortie + "/gerbv_" + QFileInfo(f).suffix() + ".png";
            QFile::remove(png);
            const Sortie r = Lancer("gerbv", {"--export=png", "--dpi=400", "--background=#FFFFFF",
                                               "--foreground=#000000FF", "-o", png, f}, fao);
            EXPECT_EQ(r.code, 0) << f.toStdString();
            EXPECT_EQ(r.erreurs.toStdString(), "") << f.toStdString();
            EXPECT_FALSE(QImage(png).isNull()) << png.toStdString();
        }
        for (int face = 1; face <= 2; ++face) {
            const QImage im(sortie + "/gerbv_ge" + QString::number(face) + ".png");
            ASSERT_FALSE(im.isNull());
            rendusGerbv[size_t(face - 1)] = im;
            EXPECT_GT(Encre(im), 1000) << "cuivre de la face " << face;
            // gerbv's picture laid over the board: the ink of the border
            // line frames it (gerbv adds a margin of its own). The copper
            // falls where the layout has it: every pad's centre and every
            // track's middle on that face are black, the inside of the board
            // near its corner is bare.
            TTaille bord;
            typon.CalculerRectBordure(bord);
            const QRect cadre = CadreEncre(im);
            const double echelle = double(cadre.width() - 1) / (bord.Xmax - bord.Xmin);
            auto noir = [&](TPoint p) {
                const int x = cadre.left() + static_cast<int>(std::lround((p.X - bord.Xmin) * echelle));
                const int y = cadre.top() + static_cast<int>(std::lround((p.Y - bord.Ymin) * echelle));
                return qGray(im.pixel(x, y)) < 128;
            };
            for (int i = 0; i < typon.LCom.Count(); ++i) {
                const TComposant& c = *typon.LCom.GetComposant(i);
                for (int k = 0; k < c.LPa.Count(); ++k)
                    EXPECT_TRUE(noir(c.LPa.GetPastille(k)->Pos)) << c.Champ(1).Text << "." << c.LPa.GetPastille(k)->Numero
                                                                 << " face " << face;
            }
            int pistes = 0;
            for (int i = 0; i < typon.LSeg.Count(); ++i) {
                const TSegment& g = *typon.LSeg.GetSegment(i);
                if (g.Face != face - 1) continue;
                ++pistes;
                EXPECT_TRUE(noir({(g.A1.X + g.A2.X) / 2, (g.A1.Y + g.A2.Y) / 2})) << "piste " << i << " face " << face;
            }
            EXPECT_GT(pistes, 0);
            EXPECT_FALSE(noir({bord.Xmin + 300, bord.Ymin + 300}));
            EXPECT_FALSE(noir({bord.Xmax - 300, bord.Ymax - 300}));
        }
    }

    // The drill file (ISO) and the isolation milling of both faces and of
    // the borders run through LinuxCNC's interpreter.
    if (present("rs274")) {
        QStringList gcode = {base + ".iso"};
        for (int i = 1; i <= 3; ++i) gcode << base + QString::number(i) + ".iso";
        for (const QString& f : gcode) {
            ASSERT_TRUE(QFile::exists(f)) << f.toStdString();
            const Sortie r = RS274(fao, f);
            EXPECT_EQ(r.code, 0) << f.toStdString() << r.sortie.toStdString() << r.erreurs.toStdString();
            EXPECT_TRUE(r.sortie.contains("PROGRAM_END")) << f.toStdString();
            EXPECT_TRUE(r.sortie.contains("STRAIGHT_FEED")) << f.toStdString();
            EXPECT_FALSE(r.sortie.contains("rror")) << f.toStdString() << r.sortie.toStdString();
        }
    }

    // The drill file counts Y upwards from the origin, where the status line
    // and the rulers count it downwards: each pad's hole at its distance from
    // the origin, Y turned over.
    {
        platform::TStringList iso;
        iso.LoadFromFile((base + ".iso").toStdString());
        const TPoint origine = typon.Div->Origine;
        for (int i = 0; i < typon.LCom.Count(); ++i) {
            const TComposant& c = *typon.LCom.GetComposant(i);
            for (int k = 0; k < c.LPa.Count(); ++k) {
                const TPoint p = c.LPa.GetPastille(k)->Pos;
                const QString trou = QString("G0 X%1 Y%2").arg((p.X - origine.X) / 100.0).arg((origine.Y - p.Y) / 100.0);
                bool trouve = false;
                for (int l = 0; l < iso.Count() && !trouve; ++l) trouve = QString::fromStdString(iso[l]) == trou;
                EXPECT_TRUE(trouve) << c.Champ(1).Text << " " << trou.toStdString();
            }
        }
    }

    // The print: one job, so one page, per face asked; each page is the
    // program's own drawing of the face, which gerbv's copper matches.
    if (!present("pdfinfo") || !present("pdftoppm")) return;
    for (TFace face : {fCu, fCo}) {
        const QString pdf = fao + (face == fCu ? "/etage-cuivre.pdf" : "/etage-composant.pdf");
        ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        const Sortie r = Lancer("pdfinfo", {pdf}, fao);
        EXPECT_TRUE(r.sortie.contains(QRegularExpression("Pages:\\s+1\\n"))) << r.sortie.toStdString();
        // The page at gerbv's resolution: at scale 1 both are framed by the
        // board's border, so the same size give or take the border lines'
        // widths, and inside it each one's ink lies on the other's, give or
        // take the pads' holes (the print shows them, the copper file does
        // not) and a pixel of rounding.
        const QString page = sortie + (face == fCu ? "/impression_cuivre" : "/impression_composant");
        Lancer("pdftoppm", {"-r", "400", "-png", "-singlefile", pdf, page}, fao);
        const QImage im(page + ".png");
        ASSERT_FALSE(im.isNull());
        EXPECT_GT(Encre(im), 500) << "page " << pdf.toStdString();
        const QImage& gerbv = rendusGerbv[face == fCu ? 0 : 1];
        if (gerbv.isNull()) continue;
        const Masque imprime = MasqueEncre(im), gerber = MasqueEncre(gerbv);
        EXPECT_NEAR(imprime.cadre.width(), gerber.cadre.width(), 12) << pdf.toStdString();
        EXPECT_NEAR(imprime.cadre.height(), gerber.cadre.height(), 12) << pdf.toStdString();
        const int marge = 16; // 1 mm
        const double imprimeSurGerber = Recouvrement(imprime, gerber, 3, marge),
                     gerberSurImprime = Recouvrement(gerber, imprime, 3, marge);
        std::cout << pdf.toStdString() << ": " << imprimeSurGerber << " " << gerberSurImprime << "\n";
        EXPECT_GT(imprimeSurGerber, 0.97) << pdf.toStdString();
        EXPECT_GT(gerberSurImprime, 0.93) << pdf.toStdString();
    }
}
