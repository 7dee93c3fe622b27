/*
 * Turns a click on a colour panel into a modal colour choice and carries the dialog's custom
 * colours between Qt and an ini file. Constructing the dialog loads the file into CustomColors and
 * from there into Qt's custom colour table. Execute copies that table back into CustomColors once
 * the dialog closes, and the destructor writes the list out. Qt holds the table once per process,
 * so successive dialogs share it.
 */
#include "primitives/widgets/MaColorDialog.h"

#include <QMouseEvent>

#include <cstdio>
#include <filesystem>

#include "platform/DossiersUtilisateur.h"
#include "platform/IniFile.h"

using platform::TColor;

namespace {

constexpr int NbCustom = 16;
const char* const Section = "ColorPerso";

std::string Cle(int i)
{
    return "nColor" + std::to_string(i);
}

std::string Entree(int i, TColor c)
{
    char hex[16];
    // The mask keeps the text at six digits whatever the top byte of c holds; red, the low byte,
    // comes last, as in "0000ff".
    std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(c) & 0xFFFFFFu);
    return std::string("Color") + static_cast<char>('A' + i) + "=" + hex;
}

// "ColorD=0000ff" gives index 3 and the colour; false for anything else.
bool LireEntree(const std::string& e, int& index, TColor& c)
{
    // Eight characters are the seven of "ColorD=" and at least one digit, which also makes reading
    // e[5] and e[6] valid.
    if (e.size() < 8 || e.compare(0, 5, "Color") != 0 || e[6] != '=')
        return false;
    // Clearing bit 0x20 turns an ASCII lower-case letter into its capital: 'd' (0x64) becomes 'D'
    // (0x44), hence index 3.
    const char lettre = static_cast<char>(e[5] & ~0x20);
    if (lettre < 'A' || lettre >= 'A' + NbCustom)
        return false;
    const std::string hex = e.substr(7);
    // std::stoul would throw on text without digits and accept a sign or "0x", so the characters
    // are checked first; eight digits still fit in 32 bits.
    if (hex.empty() || hex.size() > 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    index = lettre - 'A';
    c = static_cast<TColor>(std::stoul(hex, nullptr, 16) & 0xFFFFFFu);
    return true;
}

} // namespace

QColor VersQColor(TColor c)
{
    return QColor(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c));
}

TColor DeQColor(const QColor& c)
{
    return platform::RGB(c.red(), c.green(), c.blue());
}

// ---- TMaColorDialog

TMaColorDialog::TMaColorDialog(QWidget* owner) : QColorDialog(owner)
{
    setOption(QColorDialog::DontUseNativeDialog, true);
    IniFile = platform::DossierConfigSuite() + "colorperso.ini";
    LireCustomColor();
}

TMaColorDialog::~TMaColorDialog()
{
    // Settings that cannot be written are not worth losing the program over.
    try {
        // A destructor is noexcept by default, so an exception leaving it would end the program.
        EcrireCustomColor();
    } catch (const std::exception&) {
    }
}

void TMaColorDialog::LireCustomColor()
{
    CustomColors.clear();
    std::error_code ec;
    if (std::filesystem::exists(IniFile, ec)) {
        const platform::TMemIniFile ini(IniFile);
        for (int i = 0; i < NbCustom; ++i) {
            std::string v = ini.ReadString(Section, Cle(i), "");
            // Missing keys are skipped, so a position in the list need not match a colour's index;
            // the letter inside the entry decides that.
            if (!v.empty())
                CustomColors.push_back(std::move(v));
        }
    }
    AppliquerCustomColors();
}

void TMaColorDialog::EcrireCustomColor()
{
    platform::TMemIniFile ini(IniFile);
    for (size_t i = 0; i < CustomColors.size(); ++i)
        ini.WriteString(Section, Cle(static_cast<int>(i)), CustomColors[i]);
    ini.UpdateFile();
}

void TMaColorDialog::AppliquerCustomColors()
{
    // Qt's table may still hold colours from an earlier dialog, so it is cleared to white before
    // the entries are applied.
    for (int i = 0; i < NbCustom; ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    for (const auto& e : CustomColors) {
        int index = 0;
        TColor c = 0;
        if (LireEntree(e, index, c))
            QColorDialog::setCustomColor(index, VersQColor(c));
    }
}

void TMaColorDialog::RelireCustomColors()
{
    CustomColors.clear();
    for (int i = 0; i < NbCustom; ++i)
        CustomColors.push_back(Entree(i, DeQColor(QColorDialog::customColor(i))));
}

bool TMaColorDialog::Execute()
{
    const bool ok = exec() == QDialog::Accepted;
    // Done after Cancel too, because custom colours edited before cancelling are kept.
    RelireCustomColors();
    return ok;
}

// ---- TColorPanel

TColorPanel::TColorPanel(QWidget* parent) : QFrame(parent)
{
    resize(89, 25);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    SetColor(m_color);
}

void TColorPanel::SetColor(TColor c)
{
    m_color = c & 0xFFFFFF;
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(m_color));
    setPalette(p);
}

void TColorPanel::Choisir()
{
    TMaColorDialog dialogue(this);
    dialogue.setCurrentColor(VersQColor(m_color));
    if (dialogue.Execute()) {
        // The colour is set before OnChange runs, so the handler already reads the new one through
        // Color().
        SetColor(DeQColor(dialogue.selectedColor()));
        if (OnChange)
            OnChange(this);
    }
}

void TColorPanel::mouseReleaseEvent(QMouseEvent* e)
{
    QFrame::mouseReleaseEvent(e);
    // Releasing the button outside the panel cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Choisir();
}

TColorPanel* PastilleCouleur(const QString& nom, QWidget* parent)
{
    auto* p = new TColorPanel(parent);
    p->setObjectName(nom);
    p->setFixedSize(40, 18);
    return p;
}
