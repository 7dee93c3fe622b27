// The parts list's rich-text file read by LibreOffice: converted to plain
// text it gives the same lines as the text file.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/StringList.h"
#include "foundation/EcritureRTF.h"

namespace {
// Splitting is left to TStringList. A file that cannot be opened gives empty text, so a conversion
// that wrote nothing shows up when the lines are compared.
std::vector<std::string> LignesUtf8(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::string t = s.str();
    // Left in place, the UTF-8 byte order mark would stick to the first line, which would no
    // longer equal "DRAVENEL".
    if (t.starts_with("\xEF\xBB\xBF"))
        t = t.substr(3);
    platform::TStringList l;
    l.SetText(t);
    return l.Lignes();
}
} // namespace

TEST(ListePiecesRtf, LibreOfficeLitLesMemesLignes)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // Braces and backslashes are RTF syntax, so they come back intact only if escaped; tabs,
    // accents, the ohm sign and empty lines must survive too.
    const std::vector<TLigneRiche> lignes = {
        {"DRAVENEL"}, {"Liste des symboles"}, {"Date de création: 01/02/2026 à 10:20:30"}, {""},
        {"Fichier:", 0xFF0000, true}, {"/schémas/{alim}\\carte.dr5", 0xFF0000, true}, {"Feuille: 1, 2. ", 0xFF0000, true},
        {""}, {"R1, R2\t\t2 x 10k"}, {"R3\t\t1 x 4,7 kΩ"}, {""}, {"U1\t\t1 x 7400"}};
    const std::string rtf = (dossier.path() + "/liste.rtf").toStdString();
    EcrireRTF(rtf, lignes);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LibreOffice keeps its profile under HOME; the temporary folder spares the user's own.
    env.insert("HOME", dossier.path());
    p.setProcessEnvironment(env);
    // The output takes the input's base name: liste.rtf becomes txt/liste.txt.
    p.start(soffice, {"--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dossier.path() + "/txt",
                      QString::fromStdString(rtf)});
    ASSERT_TRUE(p.waitForFinished(180000));
    const std::vector<std::string> lu = LignesUtf8((dossier.path() + "/txt/liste.txt").toStdString());
    std::vector<std::string> attendu;
    // Only the text is compared, since plain text carries no colour.
    for (const TLigneRiche& l : lignes)
        attendu.push_back(l.Texte);
    EXPECT_EQ(lu, attendu) << p.readAllStandardError().toStdString();
}
