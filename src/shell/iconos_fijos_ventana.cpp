// The fixed tool icons on the main window: the drawing aids and scales at the left of the status
// area, the view tools at its right, the bars' switches and the settings, language and CAD icons
// of the top-right frame, the vertical bar's switch and the corner picture above that bar, and
// the side panel's switch. Each icon's press is routed by its number; its pointer arms the tip.
#include "shell/f_qlm.h"

#include "commands/despachador.h"
#include "commands/lateral_ordenes.h"
#include "commands/comandos_tabla.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "shell/area_dibujo.h"
#include "shell/barras_iconos.h"
#include "shell/capas_panel.h"
#include "shell/comandos_ventanas.h"
#include "shell/icono_boton.h"
#include "shell/iconos_fijos.h"
#include "shell/iconos_herramientas.h"
#include "shell/menu_estado.h"
#include "shell/menu_principal.h"
#include "model/shell_estado.h"
#include "shell/panel_entidades.h"
#include "core/codigos_orden.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <initializer_list>

namespace qlm {

namespace {

QFrame* tira_iconos(QWidget* padre, const char* nombre) {
    auto* f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    return f;
}

// The corner picture: the program's mark, a small surveyor's level on its tripod.
QPixmap marca_programa() {
    QPixmap px(40, 40);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(10, 37));
    p.drawLine(QPointF(20, 20), QPointF(20, 37));
    p.drawLine(QPointF(20, 20), QPointF(30, 37));
    p.setPen(QPen(QColor(30, 60, 110), 1.2));
    p.setBrush(QColor(240, 200, 40));
    p.drawRoundedRect(QRectF(8, 9, 24, 9), 3, 3);
    p.setBrush(QColor(30, 60, 110));
    p.drawEllipse(QPointF(8, 13.5), 2.5, 3.5);
    return px;
}

} // namespace

void F_qlm::Iconos_Fijos_Construye() {
    auto icono = [this](int n, QFrame* marco) {
        IcoN* b = Ico2_Nuevo(n, marco);
        if (auto* l = qobject_cast<QBoxLayout*>(marco->layout())) l->addWidget(b);
        Ico2[n] = b;
        return b;
    };
    // The left of the status area: the drawing aids, the scales and the quick properties.
    fraSt = tira_iconos(coolStatus, "fraSt_0");
    for (int n : {40, 56, 57, 58, 59, 66, 77, 76, 94, 79, 55, 62, 71}) icono(n, fraSt);
    fraGoogle = tira_iconos(fraSt, "fraGoogle_0");
    static_cast<QBoxLayout*>(fraSt->layout())->addWidget(fraGoogle);
    for (int n : {38, 41, 42, 78, 98}) icono(n, fraGoogle);
    // Icon 38 repeats icon 94's colour scale: the frame shows only when it holds another one.
    Ico2[38]->hide();
    if (auto* l = qobject_cast<QBoxLayout*>(coolStatus->layout())) l->insertWidget(0, fraSt);
    // The right of the status area: the view tools.
    Frame3 = tira_iconos(coolStatus, "Frame3");
    for (int n : {45, 61, 72, 73, 84, 91}) icono(n, Frame3);
    if (auto* l = qobject_cast<QBoxLayout*>(coolStatus->layout())) l->addWidget(Frame3);

    // The top-right frame: the bars' switches first (the pin joins them), then the language,
    // the lists, the CAD programs and the settings.
    auto* lt = qobject_cast<QBoxLayout*>(FraBot->layout());
    Frame2_1 = tira_iconos(FraBot, "Frame2_1");
    for (int n : {49, 50, 53, 85, 86, 87, 88}) icono(n, Frame2_1);
    lt->insertWidget(0, Frame2_1);
    auto* solas = tira_iconos(FraBot, "FraBot_Iconos");
    Ico2_60 = icono(60, solas);
    Ico2_60->show();
    lt->insertWidget(1, solas);
    auto* cad = tira_iconos(FraBot, "FraBot_CAD");
    Ico2_52 = icono(52, cad);
    icono(46, cad);
    lt->addWidget(cad);

    // The corner above the vertical bar: the program's picture (a click opens the first tab)
    // and the vertical bar's switch.
    Frame4 = new QFrame(lienzo_);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setAutoFillBackground(true);
    Image3 = new QLabel(Frame4);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(marca_programa());
    Image3->setGeometry(6, 2, 40, 40);
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->installEventFilter(this);
    IcoN* v = Ico2_Nuevo(69, Frame4);
    v->move(Twips_Px(210), Twips_Px(700));
    Ico2[69] = v;
    // The side panel's switch at the right end of the horizontal bar.
    IcoN* lat = Ico2_Nuevo(70, CooBarH1);
    Ico2[70] = lat;
    // The document frame's icon, at the top right of a listing.
    Ico2[44] = Ico2_Nuevo(44, fraaPDF);
}

void F_qlm::Iconos_Fijos_Pon() {
    // The CAD programs' icon runs its sub-bar when the menus hold that group.
    const bool cad = Comando_Busca(7120) != nullptr;
    for (auto& [n, b] : Ico2) {
        // The entities and layers panels equip their own; the pin and the language button too.
        if (b->parentWidget() && (b->parentWidget() == PanelCapas || (Enti && Enti->isAncestorOf(b)))) continue;
        if (n == 63 || n == 60) continue;
        Ico2_Equipa(b, n == 52 && cad ? QString(Cod::CAD_AutoCAD) : Ico2_Codigo(b));
        // An icon that would run nothing of this program is not offered.
        const Ico2_Destino d = Ico2_Ruta(n, b->Infomacion);
        if (d.Accion == Ico2_Accion::Orden && (!Ico2_Orden_Conocida(d.Codigo) || (n == 52 && !cad))) b->hide();
    }
}

void F_qlm::Ico2_Conecta() {
    // The entities panel's icons and the pin join the window's own.
    if (Enti)
        for (auto& [n, b] : Enti->Ico2) Ico2[n] = b;
    if (PanelCapas) {
        Ico2[36] = PanelCapas->Ico2_36;
        Ico2[37] = PanelCapas->Ico2_37;
    }
    for (auto& [n, b] : Ico2) {
        IcoN* icono = b;
        connect(icono, &IcoN::Tocado, this, [this](int k, const QString& clave) { Ico2_Tocado(k, clave); });
        connect(icono, &IcoN::Dentro, this, [this, icono](int k) {
            if (Iconos) Iconos->Ico2_Dentro(icono, k, icono->Infomacion);
        });
        connect(icono, &IcoN::Fuera, this, [this] {
            if (Iconos) Iconos->Ico2_Fuera();
        });
        connect(icono, &IcoN::Raton_Baja, this, [this](int, int boton) {
            if (Iconos) Iconos->Ico2_Boton(boton);
        });
    }
    if (Iconos && Iconos->Ico2_63) Ico2[63] = Iconos->Ico2_63;
}

void F_qlm::Ico2_Tocado(int indice, const QString& clave) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Ico2_Tocado - Error nº "); }, [&] {
        if (Iconos) Iconos->Ico2_Fuera();
        const auto it = Ico2.find(indice);
        if (it != Ico2.end()) it->second->senalaNo();
        const Ico2_Destino d = Ico2_Ruta(indice, clave);
        switch (d.Accion) {
        case Ico2_Accion::Ajustes_Rapidas: Propiedades_Rapidas_Ajustes(); break;
        case Ico2_Accion::Bloqueo:
            if (Iconos) Iconos->Menu_Bloqueo_3D();
            break;
        case Ico2_Accion::Propiedad:
            // A display switch goes straight to the panel's runner: nothing of the work changes,
            // so no undo step is taken.
            Lateral_Orden(d.Codigo);
            Lateral_Actualiza(QString());
            break;
        case Ico2_Accion::Orden:
            if (!d.Codigo.isEmpty()) Ejecuta_Orden(d.Codigo);
            break;
        }
        Iconos_Fijos_Marca();
    });
}

void F_qlm::IcoM1_Pliegues() {
    const std::pair<QFrame*, int> pliegues[] = {{FraArbol, 4}, {FraCapas, 5}, {FraEnti, 6}};
    for (auto [marco, n] : pliegues) {
        auto* b = new QPushButton(QStringLiteral("▾"), marco);
        b->setObjectName(QStringLiteral("IcoM1_%1").arg(n));
        b->setFlat(true);
        b->setToolTip(QString());
        b->setGeometry(0, 0, Twips_Px(480), Twips_Px(330));
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, b, n = n] {
            // Folds or unfolds its section; no tab changes its state.
            Panel.Arbol_Ajusta(n - 4, W.Ver_Flags.Puntos_Ver() != 0 && W.NPuntos != 0, Shell.Modo_Panel);
            Paneles_Aplica();
            b->raise();
            if (draw) draw->setFocus();
        });
        b->raise();
    }
}

void F_qlm::IcoM1_Dentro() {
    if (Menus.Menu_Cerrado == 0) QuitaMenu();
    Informacion_Oculta();
    // The tabs carry no command: the tip stays unarmed, but the last icon entered is forgotten.
    if (Iconos) {
        Iconos->Clave_Icono_Dentro.clear();
        Iconos->Ayuda_Clave.clear();
        Iconos->Timer2->start();
    }
}

void F_qlm::IcoM1_Fuera(int indice) {
    if (!IcoM1_Es_Vista(indice)) return;
    // The view that is on stays marked, whatever the pointer lit.
    for (int n : {0, 1, 2, 7})
        if (auto* t = findChild<QPushButton*>(QStringLiteral("IcoM1_%1").arg(n)))
            t->setChecked(IcoM1_Estado(n, Shell.Modo_Panel, Shell.Modo_Panel) == 1);
}

void F_qlm::Iconos_Fijos_Marca() {
    Ico2_Marca(Ico2, Geo.CooBarH1_Visible, Geo.CooBarV1_Visible);
}

} // namespace qlm
