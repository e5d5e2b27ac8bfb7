// The entities panel of the side column: one row per kind of content (points, polylines, texts,
// triangles, contours, photo, blocks, grid), each a toggle, a count and a strip of options shown
// while the row is on. Every button carries a command code; the panel edits nothing itself.
#pragma once

#include <QString>
#include <QWidget>
#include <map>

class QComboBox;
class QLabel;
class QSlider;

namespace qlm {

class IcoN;

class Panel_Entidades : public QWidget {
    Q_OBJECT
public:
    explicit Panel_Entidades(QWidget* padre);

    std::map<int, IcoN*> Ico2;             // by icon number
    QLabel* labN[9] = {};
    QLabel* LabPol = nullptr;              // the vertex total of the polylines
    QLabel* labColores = nullptr;
    QWidget* Fra1[10] = {};                // 2 is the block of the lower rows
    QWidget* FrsAtr = nullptr;
    QSlider* Slider1 = nullptr;
    QComboBox* cmbEscala = nullptr;

    // Brings the panel in line with the active drawing when a watched value changed.
    void Lateral_Actualiza();
    // Every button's picture and tip from the command table, and the panel shown (start-up).
    void Lateral_haz();
    // The pictures and tips alone, again after the language changed.
    void Iconos_Tabla();
    // Takes the window's label height list into the points options.
    void Pon_Escala(QComboBox* c);
    // Takes the window's list of the number of height colours into the colour strip.
    void Pon_Color(QComboBox* c);

    static QString Codigo(const IcoN* b);

private:
    IcoN* icono(int n, QWidget* padre, int x, int y);
    void fija(int n, bool pulsado);
};

} // namespace qlm
