#pragma once
// The MDI area of a main frame. While no document covers it, its empty
// background shows the program's banner: its name and version text engraved on
// grey, and eight lines about the program. A press on the empty background is
// handed to the frame (reopening the last file, a new document).
#include <QMdiArea>
#include <array>
#include <string>

class TZoneMDI : public QMdiArea {
    Q_OBJECT
public:
    explicit TZoneMDI(QWidget* parent = nullptr);

    // The program's name in capitals, its version text and the eight lines.
    void DefinirBanniere(const std::string& nom, const std::string& version, const std::array<std::string, 8>& lignes);
    const std::string& Nom() const { return m_nom; }

    // Paints the banner on any painter (the background, or an image in tests).
    void PeindreFond(QPainter& p, const QRect& r) const;

signals:
    void fondAppuye(Qt::MouseButton bouton);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    std::string m_nom;
    std::string m_version;
    std::array<std::string, 8> m_lignes;
};
