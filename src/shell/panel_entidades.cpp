#include "shell/panel_entidades.h"
#include "shell/panel_textos.h"

#include "view/foto_estado.h"

#include "commands/comandos_tabla.h"
#include "commands/lateral_ordenes.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "view/bloques_cuenta.h"
#include "core/numeros_texto.h"
#include "shell/disposicion.h"
#include "shell/icono_boton.h"
#include "shell/iconos_fijos.h"
#include "shell/iconos_herramientas.h"
#include "shell/iconos_panel.h"
#include "shell/idioma.h"
#include "model/capas_ordenes.h"
#include "model/shell_estado.h"
#include "view/terreno_vista.h"
#include "view/rotulos.h"
#include "work/vista.h"
#include "work/pintores_estado.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

constexpr int Lado = 24;                   // 360 twips

// Tops of the lower rows while the points options are shown and while they are hidden.
constexpr double Top_Con_Puntos = 2090, Top_Sin_Puntos = 1270;

QWidget* marco(QWidget* padre, double x, double y, double w, double h) {
    auto* m = new QWidget(padre);
    m->setGeometry(Twips_Px(x), Twips_Px(y), Twips_Px(w), Twips_Px(h));
    return m;
}

// A count beside its row's toggle. A count of millions ("1.999.836 ") is wider than the room
// before the row's options, which would cover its last digits: it is then written in a font
// narrowed to fit, down to three fifths of its size.
class Cuenta : public QLabel {
public:
    Cuenta(const QString& t, QWidget* padre) : QLabel(t, padre) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        const QRect r = contentsRect();
        const double ancho = fontMetrics().horizontalAdvance(text());
        if (ancho <= r.width() || r.width() <= 0) {
            QLabel::paintEvent(e);
            return;
        }
        QFont f = font();
        const double escala = std::max(0.6, r.width() / ancho);
        if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * escala);
        else f.setPixelSize(std::max(1, int(f.pixelSize() * escala)));
        QPainter p(this);
        p.setFont(f);
        p.setPen(palette().color(foregroundRole()));
        p.drawText(r, int(alignment()), text());
    }
};

} // namespace

QString Panel_Entidades::Codigo(const IcoN* b) { return Ico2_Codigo(b); }

IcoN* Panel_Entidades::icono(int n, QWidget* padre, int x, int y) {
    IcoN* b = Ico2_Nuevo(n, padre);
    b->move(x, y);
    Ico2[n] = b;
    return b;
}

void Panel_Entidades::fija(int n, bool pulsado) {
    const auto it = Ico2.find(n);
    if (it != Ico2.end()) Ico2_Fija(it->second, pulsado);
}

Panel_Entidades::Panel_Entidades(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("PanelEntidades"));
    resize(Twips_Px(4215), Twips_Px(4790));
    for (int i = 0; i < 9; ++i) {
        labN[i] = new Cuenta(i == 0 ? QStringLiteral(" 0") : QStringLiteral("0"), this);
        labN[i]->setObjectName(QStringLiteral("labN%1").arg(i));
    }
    Lateral_Texto_Pon(labN[1], "10114", Lateral_Tip);
    // Colour strip (the number of height colours, the shading) and the pan button.
    labColores = new QLabel(QStringLiteral("Color"), this);
    labColores->setObjectName(QStringLiteral("labColores"));
    Lateral_Texto_Pon(labColores, "10113", Lateral_Caption);
    labColores->setGeometry(Twips_Px(40), 0, Twips_Px(540), Lado);
    icono(90, this, Twips_Px(1700), 0);
    icono(89, this, Twips_Px(405), Twips_Px(435));
    // Points row and its options.
    icono(0, this, Twips_Px(40), Twips_Px(885));
    labN[2]->setGeometry(Twips_Px(615), Twips_Px(885), Twips_Px(900), Lado / 2);
    labN[1]->setGeometry(Twips_Px(615), Twips_Px(885) + Lado / 2, Twips_Px(900), Lado / 2);
    icono(11, this, Twips_Px(40), Twips_Px(885) + Lado + 4)->hide();
    for (int i = 0; i < 10; ++i) Fra1[i] = nullptr;
    Fra1[0] = marco(this, 1515, 870, 2640, 1200);
    Fra1[4] = marco(Fra1[0], 0, 0, 2640, 360);
    int k = 0;
    for (int n : {7, 8, 9, 10, 22}) icono(n, Fra1[4], Lado * k++, 0);
    FrsAtr = marco(Fra1[0], 0, 400, 2640, 360);
    FrsAtr->setObjectName(QStringLiteral("FrsAtr"));
    k = 0;
    for (int n : {19, 14, 15, 16, 17, 18}) icono(n, FrsAtr, Lado * k++, 0);
    icono(21, FrsAtr, Lado * k, 0);
    icono(20, FrsAtr, Lado * k, 0);
    Fra1[9] = marco(Fra1[0], 0, 800, 2640, 360);
    icono(13, Fra1[9], 0, 0);
    icono(12, Fra1[9], Lado, 0);
    Slider1 = new QSlider(Qt::Horizontal, Fra1[9]);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(Barra_Vista.Slider1_Min, Barra_Vista.Slider1_Max);
    Lateral_Texto_Pon(Slider1, "10115", Lateral_Tip);
    Slider1->setGeometry(2 * Lado + 4, 0, Twips_Px(1500), Lado);

    // The lower rows.
    QWidget* b = Fra1[2] = marco(this, 0, Top_Sin_Puntos, 4170, 2610);
    b->setObjectName(QStringLiteral("Fra1_2"));
    // Each count takes the room up to what stands to its right in its row.
    auto fila = [&](int n, double x, double y, int lab, double hasta) {
        icono(n, b, Twips_Px(x), Twips_Px(y));
        labN[lab]->setParent(b);
        const double izquierda = x == 2820 ? 3240 : 615;
        labN[lab]->setGeometry(Twips_Px(izquierda), Twips_Px(y), Twips_Px(hasta - izquierda), Lado);
    };
    fila(1, 40, 30, 3, 1300);
    LabPol = new QLabel(b);
    LabPol->setObjectName(QStringLiteral("LabPol"));
    Lateral_Texto_Pon(LabPol, "10116", Lateral_Tip);
    LabPol->setGeometry(Twips_Px(1300), Twips_Px(30), Twips_Px(1000), Lado);
    fila(4, 40, 450, 6, 2295);
    fila(2, 40, 870, 4, 1545);
    fila(3, 45, 1275, 5, 1875);
    fila(80, 40, 1740, 0, 1410);
    fila(5, 40, 2145, 7, 1755);
    fila(6, 2820, 1725, 8, 3940);
    auto tira = [&](int i, double x, double y, std::initializer_list<int> iconos) {
        Fra1[i] = marco(b, x, y, 360.0 * double(iconos.size()) + 60, 360);
        int j = 0;
        for (int n : iconos) icono(n, Fra1[i], Lado * j++, 0);
        Fra1[i]->hide();
    };
    tira(5, 2355, 30, {43, 64, 23});
    icono(54, Fra1[5], 0, 0)->hide();
    tira(6, 2295, 450, {34});
    tira(1, 1545, 870, {24, 25, 26, 27, 65, 68, 28});
    tira(3, 1875, 1305, {83, 29, 30, 31, 32, 33});
    tira(8, 1410, 1725, {81, 82});
    tira(7, 3405, 1710, {67, 35});
    icono(74, b, Twips_Px(1755), Twips_Px(2145))->hide();
    Fra1[0]->hide();

    // The point size in pixels: taken when the slider is let go, or at once from the keyboard.
    connect(Slider1, &QSlider::sliderReleased, this, [this] { Slider1_MouseUp(Slider1->value()); });
    connect(Slider1, &QSlider::valueChanged, this, [this](int v) {
        if (!Slider1->isSliderDown()) Slider1_MouseUp(v);
    });
}

void Panel_Entidades::Pon_Color(QComboBox* c) {
    // The height colours' count moves into the colour strip at the top.
    c->setParent(this);
    c->setGeometry(Twips_Px(600), 0, Twips_Px(1050), Lado);
    c->show();
}

void Panel_Entidades::Pon_Escala(QComboBox* c) {
    // The label height list of the window moves into the points options, beside the slider.
    cmbEscala = c;
    c->setParent(Fra1[9]);
    Lateral_Texto_Pon(c, "10117", Lateral_Tip);
    c->setGeometry(2 * Lado + 4, 0, Twips_Px(1500), Lado);
    c->setEditable(true);
    c->hide();
    connect(c, &QComboBox::textActivated, this, [](const QString& t) { cmbEscala_Click(t); });
}

void Panel_Entidades::Lateral_haz() {
    Guarda_Procedimiento(QStringLiteral("Lateral_haz"), [&] {
        Iconos_Tabla();
        if (parentWidget()) parentWidget()->show();
    });
}

void Panel_Entidades::Iconos_Tabla() {
    // Keys and pictures follow the command table (its tip is the window's tip card).
    for (auto& [n, b] : Ico2) Ico2_Equipa(b, Codigo(b));
}

void Panel_Entidades::Lateral_Actualiza() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Lateral_Actualiza  - Error nº "); }, [&] {
        Trabajo& w = W;
        if (w.CapaActual == 0 || w.CapaActual > w.NCapas) w.CapaActual = int16_t(w.NCapas);
        if (parentWidget() && parentWidget()->isHidden()) return;
        Lat_Pon_Valores();
        // The photo row and the switches outside the snapshot follow on every call.
        for (auto& [n, b] : Ico2) {
            bool p = false;
            if (Lateral_Pulsado_Fuera(Codigo(b), p)) Ico2_Fija(b, p);
        }
        // The photo's own buttons (change, properties) while it is shown, and its count.
        if (Fra1[8]) Fra1[8]->setVisible(Foto.Foto_Visible == -1);
        labN[0]->setText(Foto.Foto_Visible == -1 ? QStringLiteral(" 1") : QStringLiteral(" 0"));
        auto& v = Lateral.Valores;
        bool igual = true;
        for (int i = 1; i <= 33; ++i) igual = igual && v[i] == Lateral.Previos[i];
        if (Shell.Lateral_Visible == 0 || Vista.Redibujo_Contador == 1) return;

        // The counts are the active drawing's on every call, whatever changed since the last: a
        // drawing entered with the same watched values, or a count that no watched value follows
        // (the contours drawn, the vertex total), would keep the figures of the one left.
        const auto& f = w.Ver_Flags;
        const auto& e = f.Entidades;
        const auto& t = f.Terreno;
        Vertices_Total_Muestra();
        labN[2]->setText(Numero_Con_Miles(w.NPuntos));
        const int32_t dibujados = Pintores.Ptos_Visibles;
        labN[1]->setText(dibujados > 0 && dibujados < w.NPuntos ? Numero_Con_Miles(dibujados) : QString());
        labN[3]->setText(Numero_Con_Miles(w.NPol));
        labN[4]->setText(Numero_Con_Miles(Triangulos_Cuenta(w)));
        // What the contour painters last drew (stored vertices, or segments traced through the
        // triangles), the count they write themselves: the row does not change with who wrote last.
        // None while not known (a picture with parts painted for another view or model).
        const int32_t vertices = Terreno_Vista.NVertices_Mostrados;
        labN[5]->setText(vertices < 0 ? QString() : Numero_Con_Miles(vertices));
        labN[6]->setText(Numero_Con_Miles(w.NTex));
        labN[7]->setText(Numero_Con_Miles(Bloques_Cuenta.Bloques_Numero));
        labN[8]->setText(QString::number(f.Cuadricula.Cuadricula_Ver() == 1 ? 1 : 0));
        if (igual) return;
        {
            const QSignalBlocker s(Slider1);
            Slider1->setValue(e[2]);
        }
        if (e[11] > 0 && cmbEscala) cmbEscala->setEditText(QString::number(e[11] / 1000.0));

        auto ver = [](QWidget* q, bool si) {
            if (q) q->setVisible(si);
        };
        for (auto& [n, b] : Ico2) {
            const QString c = Codigo(b);
            const int cod = c.toInt();
            switch (cod) {
            case 9101: {
                const bool on = e[0] != 0 && w.NPuntos != 0;
                Ico2_Fija(b, on);
                ver(Fra1[0], on);
                ver(Ico2[11], on);
                if (on && w.Ver_Flags.Entidades[1] == 0) w.Ver_Flags.Entidades[1] = 1;
                Fra1[2]->move(0, Twips_Px(on ? Top_Con_Puntos : Top_Sin_Puntos));
                break;
            }
            case 9111: case 9112: case 9113: case 9114:
                if (e[1] >= 1 && e[1] <= 4)
                    for (int i = 0; i < 4; ++i) fija(7 + i, e[1] == i + 1);
                break;
            case 9121: case 9122:
                if (e[12] == 0 || e[12] == 1) {
                    fija(13, e[12] == 0);
                    fija(12, e[12] == 1);
                    if (cmbEscala) ver(cmbEscala, e[12] == 1);
                    ver(Slider1, e[12] == 0);
                }
                break;
            case 9131: Ico2_Fija(b, e[13] == 1); ver(FrsAtr, e[13] == 1); break;
            case 9141: Ico2_Fija(b, e[5] == 1); break;
            case 9142: Ico2_Fija(b, e[6] == 1); break;
            case 9143: Ico2_Fija(b, Pintores.Rotulo_X == 1); break;
            case 9144: Ico2_Fija(b, Pintores.Rotulo_Y == 1); break;
            case 9145: Ico2_Fija(b, e[7] == 1); break;
            case 9146: Ico2_Fija(b, e[10] == 1); break;
            case 9147: case 9148:
                Ico2_Fija(b, true);
                ver(Ico2[21], e[8] == 1);
                ver(Ico2[20], e[8] != 1);
                break;
            case 9201: {
                const bool on = f.Polilineas_Ver == 1 && w.NPol > 0;
                Ico2_Fija(b, on);
                ver(Ico2[23], on);
                ver(Ico2[64], on);
                ver(Fra1[5], on);
                break;
            }
            case 9301: Ico2_Fija(b, t.MDT_Ver == 1 && w.NTri >= 0); ver(Fra1[1], Ico2_Fijado(b)); break;
            case 9311: Ico2_Fija(b, t.MDT_Coloreado_Opcion == 1); break;
            case 9321: case 9322: case 9323: Ico2_Fija(b, t.MDT_Metodo == cod - 9321 + 2); break;
            case 9324: Ico2_Fija(b, w.MDT_Color_Por_Pol != 0); break;
            case 4319: Ico2_Fija(b, Terreno_Vista.Sombreado_MDT == -1); break;
            case 4315:
                Ico2_Fija(b, t.Mapa_Pendientes == 1);
                if (!Hay_Triangulos(w)) {
                    w.Ver_Flags.Terreno.Mapa_Pendientes = 0;
                    Ico2_Fija(b, false);
                }
                break;
            case 9401: Ico2_Fija(b, t.Curvas_Ver == 1 && w.NTri >= 0); ver(Fra1[3], Ico2_Fijado(b)); break;
            case 9411: case 9412: Ico2_Fija(b, t.Curvas_Metodo == cod - 9410); break;
            case 9421: case 9422: Ico2_Fija(b, t.MDT_Coloreado == cod - 9420); break;
            case 9501: Ico2_Fija(b, e[9] == 1 && w.NTex > 0); ver(Ico2[34], Ico2_Fijado(b)); ver(Fra1[6], Ico2_Fijado(b)); break;
            case 9551: Ico2_Fija(b, w.Ver_Bloques == 1 && Bloques_Cuenta.Bloques_Numero >= 1); break;
            case 9601: {
                const bool on = f.Cuadricula.Cuadricula_Ver() == 1;
                Ico2_Fija(b, on);
                ver(Ico2[35], on);
                ver(Ico2[67], on);
                ver(Fra1[7], on);
                break;
            }
            default: break;
            }
        }
        Lateral.Previos = Lateral.Valores;
    });
}

} // namespace qlm
