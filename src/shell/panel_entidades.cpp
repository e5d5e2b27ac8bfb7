#include "shell/panel_entidades.h"

#include "exchange/foto_estado.h"

#include "commands/comandos_tabla.h"
#include "commands/lateral_ordenes.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/bloques_cuenta.h"
#include "core/numeros_texto.h"
#include "shell/disposicion.h"
#include "shell/iconos_herramientas.h"
#include "shell/iconos_panel.h"
#include "shell/idioma.h"
#include "shell/shell_estado.h"
#include "terrain/terreno_vista.h"
#include "view/rotulos.h"
#include "view/vista.h"
#include "view/pintores_estado.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <cmath>

namespace qlm {

namespace {

constexpr int Lado = 24;                   // 360 twips

// Tops of the lower rows while the points options are shown and while they are hidden.
constexpr double Top_Con_Puntos = 2090, Top_Sin_Puntos = 1270;

// The label fields and size units are written as letters; the rest are drawn.
const std::map<QString, QString>& letras() {
    static const std::map<QString, QString> m = {
        {"9141", "Nº"}, {"9142", "N"}, {"9145", "Z"}, {"9146", "Cd"}, {"9143", "X"}, {"9144", "Y"},
        {"9121", "px"}, {"9122", "m"},
    };
    return m;
}

QWidget* marco(QWidget* padre, double x, double y, double w, double h) {
    auto* m = new QWidget(padre);
    m->setGeometry(Twips_Px(x), Twips_Px(y), Twips_Px(w), Twips_Px(h));
    return m;
}

} // namespace

QString Panel_Entidades::Codigo(const QToolButton* b) { return b ? b->property("codigo").toString() : QString(); }

QToolButton* Panel_Entidades::icono(int n, const char* codigo, QWidget* padre, int x, int y) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QStringLiteral("Ico2_%1").arg(n));
    b->setProperty("codigo", QString::fromLatin1(codigo));
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setGeometry(x, y, Lado, Lado);
    const QIcon dibujo = Icono_Panel(QString::fromLatin1(codigo));
    if (!dibujo.isNull()) {
        b->setIcon(dibujo);
        b->setIconSize(QSize(Lado - 4, Lado - 4));
    } else {
        const auto it = letras().find(QString::fromLatin1(codigo));
        if (it != letras().end()) b->setText(it->second);
    }
    // The pressed look belongs to the refresh, not to the click.
    connect(b, &QToolButton::clicked, this, [this, b, n] {
        b->setChecked(!b->isChecked());
        // The display switches go straight to the panel's runner; the others through the dispatcher.
        const Ico2_Destino d = Ico2_Ruta(n, Codigo(b));
        if (Pulsado) Pulsado(d.Codigo, d.Accion == Ico2_Accion::Propiedad);
    });
    Ico2[n] = b;
    return b;
}

void Panel_Entidades::fija(int n, bool pulsado) {
    const auto it = Ico2.find(n);
    if (it != Ico2.end()) it->second->setChecked(pulsado);
}

Panel_Entidades::Panel_Entidades(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("PanelEntidades"));
    resize(Twips_Px(4215), Twips_Px(4790));
    for (int i = 0; i < 9; ++i) {
        labN[i] = new QLabel(i == 0 ? QStringLiteral(" 0") : QStringLiteral("0"), this);
        labN[i]->setObjectName(QStringLiteral("labN%1").arg(i));
    }
    labN[1]->setToolTip(QStringLiteral("Puntos en capas activas"));
    // Colour strip (the number of height colours, the shading) and the pan button.
    labColores = new QLabel(QStringLiteral("Color"), this);
    labColores->setObjectName(QStringLiteral("labColores"));
    labColores->setGeometry(Twips_Px(40), 0, Twips_Px(540), Lado);
    icono(90, "4319", this, Twips_Px(1700), 0);
    icono(89, "9355", this, Twips_Px(405), Twips_Px(435));
    // Points row and its options.
    icono(0, "9101", this, Twips_Px(40), Twips_Px(885));
    labN[2]->setGeometry(Twips_Px(615), Twips_Px(885), Twips_Px(900), Lado / 2);
    labN[1]->setGeometry(Twips_Px(615), Twips_Px(885) + Lado / 2, Twips_Px(900), Lado / 2);
    icono(11, "9131", this, Twips_Px(40), Twips_Px(885) + Lado + 4)->hide();
    for (int i = 0; i < 10; ++i) Fra1[i] = nullptr;
    Fra1[0] = marco(this, 1515, 870, 2640, 1200);
    Fra1[4] = marco(Fra1[0], 0, 0, 2640, 360);
    int k = 0;
    for (auto [n, c] : std::initializer_list<std::pair<int, const char*>>{{7, "9111"}, {8, "9112"}, {9, "9113"}, {10, "9114"}, {22, "2144"}})
        icono(n, c, Fra1[4], Lado * k++, 0);
    FrsAtr = marco(Fra1[0], 0, 400, 2640, 360);
    FrsAtr->setObjectName(QStringLiteral("FrsAtr"));
    k = 0;
    for (auto [n, c] : std::initializer_list<std::pair<int, const char*>>{{19, "9141"}, {14, "9142"}, {15, "9145"}, {16, "9146"}, {17, "9143"}, {18, "9144"}})
        icono(n, c, FrsAtr, Lado * k++, 0);
    icono(21, "9147", FrsAtr, Lado * k, 0);
    icono(20, "9148", FrsAtr, Lado * k, 0);
    Fra1[9] = marco(Fra1[0], 0, 800, 2640, 360);
    icono(13, "9121", Fra1[9], 0, 0);
    icono(12, "9122", Fra1[9], Lado, 0);
    Slider1 = new QSlider(Qt::Horizontal, Fra1[9]);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(Barra_Vista.Slider1_Min, Barra_Vista.Slider1_Max);
    Slider1->setToolTip(QStringLiteral("Tamaño del del punto (altura texto fija)"));
    Slider1->setGeometry(2 * Lado + 4, 0, Twips_Px(1500), Lado);

    // The lower rows.
    QWidget* b = Fra1[2] = marco(this, 0, Top_Sin_Puntos, 4170, 2610);
    b->setObjectName(QStringLiteral("Fra1_2"));
    auto fila = [&](int n, const char* c, double x, double y, int lab) {
        icono(n, c, b, Twips_Px(x), Twips_Px(y));
        labN[lab]->setParent(b);
        labN[lab]->setGeometry(Twips_Px(x == 2820 ? 3240 : 615), Twips_Px(y), Twips_Px(700), Lado);
    };
    fila(1, "9201", 40, 30, 3);
    LabPol = new QLabel(b);
    LabPol->setObjectName(QStringLiteral("LabPol"));
    LabPol->setToolTip(QStringLiteral("Vértices de Polilíneas"));
    LabPol->setGeometry(Twips_Px(1300), Twips_Px(30), Twips_Px(1000), Lado);
    fila(4, "9501", 40, 450, 6);
    fila(2, "9301", 40, 870, 4);
    fila(3, "9401", 45, 1275, 5);
    fila(80, "6022", 40, 1740, 0);
    fila(5, "9551", 40, 2145, 7);
    fila(6, "9601", 2820, 1725, 8);
    auto tira = [&](int i, double x, double y, std::initializer_list<std::pair<int, const char*>> iconos) {
        Fra1[i] = marco(b, x, y, 360.0 * double(iconos.size()) + 60, 360);
        int j = 0;
        for (auto [n, c] : iconos) icono(n, c, Fra1[i], Lado * j++, 0);
        Fra1[i]->hide();
    };
    tira(5, 2355, 30, {{43, "9204"}, {64, "9202"}, {23, "2281"}});
    icono(54, "9204", Fra1[5], 0, 0)->hide();
    tira(6, 2295, 450, {{34, "2385"}});
    tira(1, 1545, 870, {{24, "9311"}, {25, "9321"}, {26, "9322"}, {27, "9323"}, {65, "9324"}, {68, "2615"}, {28, "2641"}});
    tira(3, 1875, 1305, {{83, "4315"}, {29, "9411"}, {30, "9412"}, {31, "9421"}, {32, "9422"}, {33, "2743"}});
    tira(8, 1410, 1725, {{81, "6021"}, {82, "6023"}});
    tira(7, 3405, 1710, {{67, "5311"}, {35, "9611"}});
    icono(74, "9258", b, Twips_Px(1755), Twips_Px(2145))->hide();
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
    c->setToolTip(QStringLiteral("Altura de la rotulación en metros"));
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
    for (auto& [n, b] : Ico2) {
            const QString c = Codigo(b);
            const Comando_Ficha* f = Comando_Busca(c.toInt());
            if (!f) continue;
            // The command's picture where it has one (its tip is the window's tip card).
            if (!f->Imagen.isNull()) {
                b->setIcon(QIcon(QPixmap::fromImage(f->Imagen)));
                b->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
        }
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
            if (Lateral_Pulsado_Fuera(Codigo(b), p)) b->setChecked(p);
        }
        // The photo's own buttons (change, properties) while it is shown.
        if (Fra1[8]) Fra1[8]->setVisible(Foto.Foto_Visible == -1);
        auto& v = Lateral.Valores;
        bool igual = true;
        for (int i = 1; i <= 33; ++i) igual = igual && v[i] == Lateral.Previos[i];
        if (igual) return;
        if (Shell.Lateral_Visible == 0 || Vista.Redibujo_Contador == 1) return;

        const auto& f = w.Ver_Flags;
        const auto& e = f.Entidades;
        const auto& t = f.Terreno;
        labN[2]->setText(Numero_Con_Miles(w.NPuntos));
        const int32_t dibujados = Pintores.Ptos_Visibles;
        labN[1]->setText(dibujados > 0 && dibujados < w.NPuntos ? Numero_Con_Miles(dibujados) : QString());
        labN[3]->setText(Numero_Con_Miles(w.NPol));
        labN[4]->setText(Numero_Con_Miles(w.NTri == -1 ? 0 : w.NTri));
        labN[5]->setText(Numero_Con_Miles(w.Curvado_Datos.NCurvas));
        labN[6]->setText(Numero_Con_Miles(w.NTex));
        labN[7]->setText(Numero_Con_Miles(Bloques_Cuenta.Bloques_Numero));
        labN[8]->setText(QString::number(f.Cuadricula.Cuadricula_Ver() == 1 ? 1 : 0));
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
                b->setChecked(on);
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
            case 9131: b->setChecked(e[13] == 1); ver(FrsAtr, e[13] == 1); break;
            case 9141: b->setChecked(e[5] == 1); break;
            case 9142: b->setChecked(e[6] == 1); break;
            case 9143: b->setChecked(Pintores.Rotulo_X == 1); break;
            case 9144: b->setChecked(Pintores.Rotulo_Y == 1); break;
            case 9145: b->setChecked(e[7] == 1); break;
            case 9146: b->setChecked(e[10] == 1); break;
            case 9147: case 9148:
                b->setChecked(true);
                ver(Ico2[21], e[8] == 1);
                ver(Ico2[20], e[8] != 1);
                break;
            case 9201: {
                const bool on = f.Polilineas_Ver == 1 && w.NPol > 0;
                b->setChecked(on);
                ver(Ico2[23], on);
                ver(Ico2[64], on);
                ver(Fra1[5], on);
                break;
            }
            case 9301: b->setChecked(t.MDT_Ver == 1 && w.NTri >= 0); ver(Fra1[1], b->isChecked()); break;
            case 9311: b->setChecked(t.MDT_Coloreado_Opcion == 1); break;
            case 9321: case 9322: case 9323: b->setChecked(t.MDT_Metodo == cod - 9321 + 2); break;
            case 9324: b->setChecked(w.MDT_Color_Por_Pol != 0); break;
            case 4319: b->setChecked(Terreno_Vista.Sombreado_MDT == -1); break;
            case 4315:
                b->setChecked(t.Mapa_Pendientes == 1);
                if (w.NTri < 1) {
                    w.Ver_Flags.Terreno.Mapa_Pendientes = 0;
                    b->setChecked(false);
                }
                break;
            case 9401: b->setChecked(t.Curvas_Ver == 1 && w.NTri >= 0); ver(Fra1[3], b->isChecked()); break;
            case 9411: case 9412: b->setChecked(t.Curvas_Metodo == cod - 9410); break;
            case 9421: case 9422: b->setChecked(t.MDT_Coloreado == cod - 9420); break;
            case 9501: b->setChecked(e[9] == 1 && w.NTex > 0); ver(Ico2[34], b->isChecked()); ver(Fra1[6], b->isChecked()); break;
            case 9551: b->setChecked(w.Ver_Bloques == 1 && Bloques_Cuenta.Bloques_Numero >= 1); break;
            case 9601: {
                const bool on = f.Cuadricula.Cuadricula_Ver() == 1;
                b->setChecked(on);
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
