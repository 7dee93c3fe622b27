// The manufacturing half of the whole-chain test, apart because the layout's
// printing and the schematic's pins name an enumerator alike: from a routed
// board, the Gerber files read by gerbv, the drill and milling G-code run by
// LinuxCNC's interpreter and one PDF page per copper face.
#include "ChaineCompleteFabrication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "layout/model/Composant.h"
#include "layout/model/Pastille.h"
#include "layout/model/Segment.h"
#include "layout/model/Typon.h"
#include "layout/output/DetourageFichiers.h"
#include "layout/output/Gerber.h"
#include "layout/output/Magasin.h"
#include "layout/output/Percage.h"
#include "layout/output/impression.h"
#include "platform/Imprimante.h"
#include "platform/StringList.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "primitives/impression0.h"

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

// What the board house and the workshop take: the Gerber RS274-X files read
// by gerbv, the drill and isolation-milling G-code run by LinuxCNC's
// interpreter, and a PDF print of each copper face.
} // namespace

void FabriquerCarte(const TTypon& typon, const QString& sortie)
{
    const QString dossier = QString::fromStdString(std::filesystem::path(typon.NomFichier).parent_path().string());

    // Gerber: gerbv draws each copper face and says nothing on its error output.
    TParamGerber gerber;
    gerber.Option.vector = (dossier + "/sans_police.txt").toStdString(); // the board has no text
    const std::string base = (dossier + "/etage").toStdString();
    ASSERT_TRUE(EnregistrerRS274X(TGenerateurGerber(typon, typon.Div->Origine, gerber).GenererRS274X(), base, gerber));
    if (!Present("gerbv")) {
        ADD_FAILURE() << "gerbv manque (scripts/packages.txt l'installe)";
    } else {
        for (int face = 1; face <= 2; ++face) {
            const QString ge = QString::fromStdString(base) + ".ge" + QString::number(face);
            const QString png = sortie + "/gerbv_face" + QString::number(face) + ".png";
            QFile::remove(png);
            const Sortie r = Lancer("gerbv", {"--export=png", "--dpi=400", "--background=#FFFFFF",
                                               "--foreground=#000000FF", "-o", png, ge}, dossier);
            EXPECT_EQ(r.code, 0);
            EXPECT_EQ(r.erreurs, "") << ge.toStdString();
            const QImage im(png);
            ASSERT_FALSE(im.isNull()) << png.toStdString();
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

    // Drill file (ISO) and isolation milling of both faces, through rs274.
    TListTrou trous(MagasinDefaut());
    trous.Construire(typon, 1, false, typon.Div->Origine);
    EXPECT_EQ(trous.NbTrouSansOutil, 0);
    EXPECT_EQ(trous.Count(), 16);
    platform::TStringList percage;
    trous.EcrireFichier(percage, (dossier + "/etage.iso").toStdString());
    percage.SaveToFile((dossier + "/etage.iso").toStdString());
    TDemandeDetourage demande;
    demande.VitesseOutil1 = 100;
    demande.Bordures = true;
    for (int i = 0; i < 3; ++i) demande.Noms[size_t(i)] = (dossier + "/etage_detourage" + QString::number(i + 1) + ".iso").toStdString();
    std::array<platform::TStringList, 3> detourage;
    ASSERT_EQ(GenererDetourage(typon, demande, detourage), "");
    for (int i = 0; i < 3; ++i) detourage[size_t(i)].SaveToFile(demande.Noms[size_t(i)]);
    if (!Present("rs274")) {
        // LinuxCNC's interpreter comes from linuxcnc-uspace, which Debian does
        // not ship on every release: the G-code is then left unchecked.
        std::cout << "rs274 absent: le G-code n'est pas relu\n";
    } else {
        QStringList gcode = {"etage.iso"};
        for (int i = 1; i <= 3; ++i) gcode << "etage_detourage" + QString::number(i) + ".iso";
        for (const QString& f : gcode) {
            const Sortie r = RS274(dossier, f);
            EXPECT_EQ(r.code, 0) << f.toStdString() << r.sortie.toStdString() << r.erreurs.toStdString();
            EXPECT_TRUE(r.sortie.contains("PROGRAM_END")) << f.toStdString();
            EXPECT_TRUE(r.sortie.contains("STRAIGHT_FEED")) << f.toStdString();
        }
    }

    // The print as the print dialog does it: one job, so one page, per face.
    platform::InstallerFabriqueBitmapQt();
    const TParamImpPV avant = ParamImpPV;
    const auto avantCAO = ParamImpCAO;
    for (TFace face : {fCu, fCo}) {
        const QString pdf = sortie + (face == fCu ? "/cuivre.pdf" : "/composant.pdf");
        QFile::remove(pdf);
        platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>(pdf, QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5),
                                                          QPageLayout::Portrait, 300));
        // As the print dialog sets them: scale 1, black and white, the
        // printer's resolution read.
        ParamImpCAO.NewPage = true;
        ParamImpCAO.NB = true;
        ParamImpCAO.Zoom = 1;
        ParamImpCAO.Decal = {0, 0};
        ASSERT_TRUE(LireImprimante());
        ParamImpPV.Face = face;
        ImprimerTypon(typon);
        platform::DefinirImprimante(nullptr);
        ASSERT_TRUE(QFile::exists(pdf));
        if (Present("pdfinfo")) {
            const Sortie r = Lancer("pdfinfo", {pdf}, dossier);
            EXPECT_TRUE(r.sortie.contains(QRegularExpression("Pages:\\s+1\\n"))) << r.sortie.toStdString();
        }
        if (Present("pdftoppm")) {
            const QString page = pdf.chopped(4);
            Lancer("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, page}, dossier);
            const QImage im(page + ".png");
            ASSERT_FALSE(im.isNull());
            EXPECT_GT(Encre(im), 500) << "page " << pdf.toStdString();
        }
    }
    ParamImpPV = avant;
    ParamImpCAO = avantCAO;
}

