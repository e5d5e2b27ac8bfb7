// The program's icon button `IcoN`, of which every icon bar is made and on which the drop-down's
// item buttons build: a picture found by the icon's key, an optional caption laid out by its
// display type, a frame that lights up under the pointer, fixed states (1 on, 10/11 inactive,
// 13 menu), a locked type 9, arrow markers, and events that carry the button's index and key.
// Sizes are kept in twips and shown at 15 twips to the pixel.
#pragma once

#include "shell/iconos_geometria.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace qlm {

// The colours of the icon scheme ("Colores" in the settings), read once per button.
struct Iconos_Colores {
    uint32_t Menu = 0x7F7F7F, Texto = 0x800000, Fondo = 0xBFBFBF, Senalado = 0xFFFF00, Fijado = 0x4080FF,
             Bordes = 0xFF0000;
};
// Reads the scheme; a key missing or not a number keeps its own default.
Iconos_Colores Iconos_Colores_Lee();
// A colour stored as &HBBGGRR.
QColor Color_BGR(uint32_t bgr);

// The picture of an icon's key: the file "<key>.gif" (large) or "<key>p.gif" (small) of the
// program's "Gif" folder, else the program's own drawing of the command; a key that names no
// command gets the picture of "1000", except a four-character key ending in "0" (a menu or
// separator code), which gets none.
QImage Icono_Imagen(const QString& clave, bool grande);
// Only the installed picture files of a key ("<key>.gif", "<key>p.gif"); null when none.
QImage Icono_Imagen_Fichero(const QString& clave, bool grande = true);

class IcoN : public QWidget {
    Q_OBJECT
public:
    explicit IcoN(int indice = 0, QWidget* padre = nullptr);

    // Sets type, key, caption and picture (`img` is used when the key has no picture of its own
    // for the plain types), then lays the button out.
    void Prop(int16_t tip, const QString& info, const QString& tex, bool bloq = true, const QImage& img = QImage(),
              const QString& key1 = QString());
    void Bloquea();
    void DesBloquea(int16_t tip);
    // A colour swatch in place of the picture.
    void Color(uint32_t bgr);
    // Fixed state: 0 none, 1 on, 10 and 11 inactive (hatched), 13 menu background.
    void Fija(int16_t si);
    int16_t Fijado() const { return fijo_; }
    // Arrow marker: 1 right, 2 down, 0 none, 3 plain background; fondo 1 gives the menu background.
    void grosor(int16_t tipo, int32_t fondo = 0);
    void Tipo_Haz();
    void senalaSi();
    void senalaNo();
    bool Senalado() const { return senalado_; }
    bool Encima() const { return encima_; }
    QImage Imagen() const { return imagen_; }
    void ImagHaz(const QImage& img);
    // True switches the button off: picture and caption hidden, the pointer not followed.
    void Enabled(bool enable);
    bool Sombreado() const { return sombreado_; }
    const Icono_Geometria& Geometria() const { return geo_; }
    QString Leyenda() const { return leyenda_; }
    int Indice() const { return indice_; }
    // The width of a text in the caption's font, twips.
    double Mide(const QString& texto) const;
    // The size its layout gives it, for hosts that place it in a layout.
    QSize sizeHint() const override;

    bool Enablado = false;
    QString Infomacion;
    int32_t AnchoB = 0;
    int16_t Tipo = 0;
    QString NumeroI;

signals:
    void Raton_Baja(int indice, int boton, int mayusculas, double x, double y);
    void Dentro(int indice);
    void Fuera(int indice);
    void Tocado(int indice, const QString& clave);
    void TocadoB2(int indice, const QString& clave);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void pasada(bool dentro);
    QImage imagen_;
    QString leyenda_;
    bool senalado_ = false;
    Iconos_Colores colores_;

private:
    int indice_;
    Icono_Geometria geo_;
    int16_t fijo_ = 0;
    int16_t flecha_ = 0;                 // 0 none, 1 right, 2 down
    bool fondo_menu_ = false;
    bool encima_ = false, pulsado_ = false, sombreado_ = false, muestra_ = false;
    uint32_t muestra_color_ = 0;
    QSize tamano_;                       // as laid out, pixels
};

} // namespace qlm
