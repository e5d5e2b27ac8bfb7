#include "shell/marco_compensa.h"
#include "shell/panel_obra_ventana.h"
#include "shell/f_qlm.h"
#include "shell/panel_textos.h"

#include "exchange/cad_enlace.h"

#include "shell/barras_iconos.h"
#include "shell/personaliza_iconos.h"
#include "terrain/leyendas_mdt.h"
#include "shell/arbol_panel.h"

#include "shell/capas_panel.h"

#include "commands/despachador.h"
#include "platform/cede.h"
#include "commands/teclado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/fuentes.h"
#include "platform/posicion.h"
#include "shell/forma_widget.h"
#include "road/motor_transversales.h"
#include "view/ajustes_shell.h"
#include "shell/area_dibujo.h"
#include "shell/interaccion_vista.h"
#include "shell/pantalla_al_dia.h"
#include "shell/vista_conexion.h"
#include "shell/componentes.h"
#include "shell/f_perfil.h"
#include "shell/icono_boton.h"
#include "shell/iconos_herramientas.h"
#include "shell/menu_control.h"
#include "shell/menu_iconos.h"
#include "shell/menu_principal.h"
#include "shell/tarjeta_vista.h"
#include "shell/separador.h"
#include "work/autoguardado_reloj.h"
#include "commands/cierre.h"
#include "shell/colores.h"
#include "shell/navegacion.h"
#include "model/shell_estado.h"
#include "model/arbol_trabajo.h"
#include "work/en3d_estado.h"
#include "view/redibujo.h"
#include "view/rotulos.h"
#include "view/vista_3d_ordenes.h"
#include "view/aviso_herramienta.h"
#include "view/extremos_lejanos.h"

#include <QPointer>
#include <QApplication>
#include <QFrame>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <tuple>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

QRect rect_px(const Rect_T& r) { return QRect(Twips_Px(r.Left), Twips_Px(r.Top), Twips_Px(r.Width), Twips_Px(r.Height)); }

QFrame* marco(QWidget* padre, const char* nombre) {
    auto* f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setAutoFillBackground(true);
    return f;
}

// The keyed text panels of the status bar; the four status labels, the aid panels and the
// date follow them.
const char* const Claves_Textos[] = {"Estado", "Dato"};

} // namespace

F_qlm::F_qlm(QWidget* padre) : QMainWindow(padre) {
    setObjectName(QStringLiteral("F_qlm"));
    setWindowTitle(QStringLiteral("Quiloma"));
    construye();
    resize(1200, 800);
    // The window never gets smaller than 5000 × 3000 twips.
    setMinimumSize(Twips_Px(5000), Twips_Px(3000));
    Ventana_Pon(this);
    // The command engine takes the mouse first; the view wraps it for pan, wheel and zoom clicks.
    Interaccion_Conecta(*this);
    Vista_Conecta(*draw);
    Seleccion_Conecta();
    Pantalla_Al_Dia_Conecta(*this);
    Perfil_Conecta(*this);
}

F_qlm::~F_qlm() {
    if (&Ventana() == static_cast<IVentana*>(this)) Ventana_Pon(nullptr);
}

void F_qlm::construye() {
    lienzo_ = new QWidget(this);
    lienzo_->setObjectName(QStringLiteral("Lienzo"));
    setCentralWidget(lienzo_);

    CooBarH1 = marco(lienzo_, "CooBarH1");
    CooBarH1->installEventFilter(this);
    CooBarH1->setMouseTracking(true);
    Menu011 = new Menu01(lienzo_);
    Tira = new Tira_Menu(CooBarH1);
    CooBarV1 = marco(lienzo_, "CooBarV1");
    CooBarV1->installEventFilter(this);
    CooBarV1->setMouseTracking(true);

    fradraw = marco(lienzo_, "fradraw");
    draw = new Area_Dibujo(fradraw);
    draw->installEventFilter(this);
    Panel_Obra_Ventana_Crea(fradraw);
    Marco_Compensa_Crea(fradraw);

    VScroll1 = new QScrollBar(Qt::Vertical, lienzo_);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->hide(); // driven by the wheel; the zoom bar shows in its strip
    VscrZoom = new QScrollBar(Qt::Vertical, lienzo_);
    VscrZoom->setObjectName(QStringLiteral("VscrZoom"));
    HScroll1 = new QScrollBar(Qt::Horizontal, lienzo_);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));

    // Side panel: tree, layers, entities.
    fraLateral = marco(lienzo_, "fraLateral");
    fraLateral->installEventFilter(this);
    auto* modos = new QWidget(fraLateral);
    modos->setObjectName(QStringLiteral("IcoM1"));
    auto* lm = new QHBoxLayout(modos);
    lm->setContentsMargins(2, 2, 2, 2);
    lm->setSpacing(2);
    const std::tuple<const char*, int, const char*> botones[] = {
        {"Todo", 0, "10101"}, {"Capas", 1, "10102"}, {"Dibujos", 2, "10103"}, {"Entidades", 7, "10104"}, {"×", 3, "10105"}};
    for (auto [texto, modo, codigo] : botones) {
        auto* b = new QPushButton(QString::fromUtf8(texto), modos);
        // The closing tab keeps its cross; the others take their caption in the language.
        Lateral_Texto_Pon(b, codigo, modo == 3 ? Lateral_Tip : Lateral_Ambos);
        b->setObjectName(QStringLiteral("IcoM1_") + QString::number(modo));
        b->setFlat(true);
        // The view tabs show which of them is the panel's view; the closing tab is never marked.
        b->setCheckable(IcoM1_Es_Vista(modo));
        b->setChecked(IcoM1_Estado(modo, Shell.Modo_Panel, Shell.Modo_Panel) == 1);
        b->installEventFilter(this);
        lm->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, modos, modo = modo] {
            for (auto* t : modos->findChildren<QPushButton*>())
                if (t->isCheckable())
                    t->setChecked(IcoM1_Estado(t->objectName().mid(6).toInt(), modo, Shell.Modo_Panel) == 1);
            if (draw) draw->setFocus();
            if (IcoM1_Es_Vista(modo)) Shell.Modo_Panel = int16_t(modo);
            switch (modo) {
            case 0:
                Panel.Paneles_Altura();
                Panel.Paneles_Altura();
                Panel.Paneles_Reparte(Geo.draw.Height);
                break;
            case 1: Panel.Panel_Solo_Capas(Geo.draw.Height); break;
            case 2: Panel.Panel_Solo_Arbol(Geo.draw.Height); break;
            case 7: Panel.Panel_Solo_Entidades(); break;
            case 3: Lateral_Cambia(); return;
            }
            Paneles_Aplica();
            // The counts of a frame shown again are those of the drawing shown now.
            Lateral_Actualiza(QString());
        });
    }
    modos->setGeometry(0, 0, Twips_Px(4500), Twips_Px(560));

    FraArbol = marco(fraLateral, "FraArbol");
    FraArbol->setMouseTracking(true);
    FraArbol->installEventFilter(this);
    labArbol = new QLabel(QStringLiteral("PLANTA - "), FraArbol);
    labArbol->setObjectName(QStringLiteral("labArbol"));
    labClase = new QLabel(FraArbol);
    labClase->setObjectName(QStringLiteral("labClase"));
    labD = new QLabel(FraArbol);
    labD->setObjectName(QStringLiteral("labD"));
    const char* flechas[] = {"<", ">", ">>", "<<"};
    for (int i = 0; i < 4; ++i) {
        cmDbj[size_t(i)] = new QPushButton(QString::fromLatin1(flechas[i]), FraArbol);
        cmDbj[size_t(i)]->setObjectName(QStringLiteral("cmDbj_") + QString::number(i));
        connect(cmDbj[size_t(i)], &QPushButton::clicked, this, [this, i] { cmDbj_Click(i); });
    }
    chkArbol = new QCheckBox(QStringLiteral("Eliminar"), FraArbol);
    chkArbol->setObjectName(QStringLiteral("chkArbol"));
    Lateral_Texto_Pon(chkArbol, "10106", Lateral_Ambos);
    TreeView1 = new QTreeWidget(FraArbol);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    FraCapas = marco(fraLateral, "FraCapas");
    PanelCapas = new Capas_Panel(FraCapas);
    Capas_Lista = PanelCapas->ListView1;
    auto* labCapas = PanelCapas->labCapas;
    FraEnti = marco(fraLateral, "FraEnti");
    FraEnti->installEventFilter(this);
    auto* labEnti = new QLabel(QStringLiteral("Entidades"), FraEnti);
    Lateral_Texto_Pon(labEnti, "10112", Lateral_Caption);
    labEnti->setGeometry(Twips_Px(480) + 2, 0, 200, Twips_Px(300));

    imgSepara = new Separador(Qt::Vertical, lienzo_);
    imgSepara->setObjectName(QStringLiteral("imgSepara"));
    imgSeparaV = new Separador(Qt::Horizontal, fraLateral);
    imgSeparaV->setObjectName(QStringLiteral("imgSeparaV"));
    imgSepara2 = new Separador(Qt::Horizontal, fraLateral);
    imgSepara2->setObjectName(QStringLiteral("imgSepara2"));
    barra_separa_ = new QFrame(lienzo_);
    barra_separa_->setObjectName(QStringLiteral("picSepara"));
    barra_separa_->setAutoFillBackground(true);
    barra_separa_->setPalette(QPalette(QColor(0x60, 0x60, 0x60)));
    barra_separa_->hide();
    separadores_conecta();

    // Coordinate strip and status bar.
    picSts = marco(lienzo_, "picSts");
    auto* ls = new QHBoxLayout(picSts);
    ls->setContentsMargins(2, 0, 2, 0);
    LabSts = new QLabel(QStringLiteral("Orden:"), picSts);
    LabSts->setObjectName(QStringLiteral("LabSts"));
    txtSts = new QLineEdit(picSts);
    txtSts->setObjectName(QStringLiteral("txtSts"));
    TxtDist = new QLineEdit(picSts);
    TxtDist->setObjectName(QStringLiteral("TxtDist"));
    TxtDist->setPlaceholderText(QStringLiteral("Dist"));
    TxtDist->hide();
    txtAng = new QLineEdit(picSts);
    txtAng->setObjectName(QStringLiteral("txtAng"));
    txtAng->setPlaceholderText(QStringLiteral("Ang"));
    txtAng->hide();
    ls->addWidget(LabSts);
    ls->addWidget(txtSts, 1);
    ls->addWidget(TxtDist);
    ls->addWidget(txtAng);

    coolStatus = marco(lienzo_, "coolStatus");
    coolStatus->installEventFilter(this);
    coolStatus->setMouseTracking(true);
    auto* lb = new QHBoxLayout(coolStatus);
    lb->setContentsMargins(2, 0, 2, 0);
    lb->setSpacing(6);
    auto panel = [&](const QString& clave) {
        auto* l = new QLabel(coolStatus);
        l->setObjectName(QStringLiteral("stbPanel_") + clave);
        l->setFrameShape(QFrame::StyledPanel);
        Paneles[clave] = l;
        lb->addWidget(l, clave == u"Estado" ? 1 : 0);
        return l;
    };
    for (const char* c : Claves_Textos) panel(QString::fromLatin1(c));
    for (int i = 0; i < 4; ++i) {
        LabXYZ[i] = new QLabel(coolStatus);
        LabXYZ[i]->setObjectName(QStringLiteral("LabXYZ%1").arg(i));
        LabXYZ[i]->installEventFilter(this);
        lb->addWidget(LabXYZ[i]);
    }
    // The aid panels switch their aid with a click (the grid's interval with a double click).
    for (const Panel_Ayuda& a : Paneles_Ayudas) {
        QLabel* l = panel(QString::fromUtf8(a.clave));
        l->setText(QString::fromUtf8(a.titulo));
        l->setToolTip(QString::fromUtf8(a.ayuda));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    panel(QStringLiteral("Fecha"));
    Etiqueta_Estado = Paneles[QStringLiteral("Estado")];
    Paneles[QStringLiteral("Fecha")]->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    ProgressBar1 = new QProgressBar(coolStatus);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMaximumWidth(200);
    ProgressBar1->hide();
    lb->insertWidget(1, ProgressBar1);

    Text1 = new QPlainTextEdit(lienzo_);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Documents are listings laid out in fixed columns: a face of one width for every letter.
    QFont fija = Fuente_Qt(QStringLiteral("Courier New"));
    fija.setStyleHint(QFont::Monospace);
    Text1->setFont(fija);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->hide();
    fraaPDF = marco(lienzo_, "fraaPDF");
    fraaPDF->hide();

    FraBot = marco(lienzo_, "FraBot");
    // Its icons come and go with the drawing: the frame is laid out again to fit them.
    FraBot->installEventFilter(this);
    auto* lt = new QHBoxLayout(FraBot);
    // The frame reaches 50 twips past the window's edge: the right margin keeps the lists inside.
    lt->setContentsMargins(2, 1, 6, 1);
    lt->setSpacing(3);
    auto combo = [&](const char* nombre, const char* ayuda) {
        auto* c = new QComboBox(FraBot);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setToolTip(QString::fromUtf8(ayuda));
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        lt->addWidget(c);
        return c;
    };
    Combo1 = combo("Combo1", "Exageración vertical de los perfiles");
    cmbEscala = combo("cmbEscala", "Tamaño de los textos");
    cmbColor = combo("cmbColor", "Número de colores del coloreado por alturas");
    txtHuso1 = combo("txtHuso1", "Huso UTM");
    cmbCAD = combo("cmbCAD", "Programa de CAD del enlace directo (los ficheros DXF se exportan en versión R12)");
    // A product picked in the list is remembered as the one chosen by its command would be.
    connect(cmbCAD, &QComboBox::textActivated, this, [](const QString& t) { Cad_actualiza(t); });
    Iconos_Fijos_Construye();
    Slider2 = new QSlider(Qt::Horizontal, lienzo_);
    Slider2->setObjectName(QStringLiteral("Slider2"));
    Slider2->setRange(1, 50);
    Slider2->hide();

    timerAutoG = new QTimer(this);
    timerAutoG->setObjectName(QStringLiteral("timerAutoG"));
    TimerGuarda = new QTimer(this);
    TimerGuarda->setObjectName(QStringLiteral("TimerGuarda"));
    TimerGuarda->setInterval(10000);
    connect(TimerGuarda, &QTimer::timeout, TimerGuarda, &QTimer::stop);
    TimerGuarda->start();
    connect(timerAutoG, &QTimer::timeout, this, [] { timerAutoG_Timer(); });

    // The colour count of the height colouring, chosen in its list.
    connect(cmbColor, &QComboBox::activated, this, [this] {
        Shell.Colores_Densidad = Colores_Densidad_De(cmbColor->currentText());
        Colores(cmbColor->currentText());
        Dibujo_Refresca();
        draw->setFocus();
    });
    // The vertical exaggeration list drives the slider of the profile drawings, whose change
    // rescales them (the longitudinal shown, or every cross section), and the 3D view's
    // exaggeration while that view is open.
    connect(Combo1, &QComboBox::activated, this, [this] {
        const int ev = EV_De_Texto(Combo1->currentText());
        if (ev > 0 && En3D_Estado.Activa == -1) {
            En3D_Exageracion(ev);
        } else if (ev > 0) {
            Slider2->setValue(ev);
            Slider2_Change(ev);
        }
        draw->setFocus();
    });
    // The work tree's widgets show the tree model and report back to it.
    arbol_ = new Arbol_Panel(TreeView1, chkArbol, labArbol, labClase, labD, this);
    // A double click on a frame's caption folds or unfolds that frame.
    labArbol->installEventFilter(this);
    labCapas->installEventFilter(this);
    labEnti->installEventFilter(this);
    labCapas_ = labCapas;
    labEnti_ = labEnti;
    Enti_Conecta();
    IcoM1_Pliegues();

    // The drop-down of the menu and the help card float over everything in the central area.
    Menus_V = new Menu_Ventana(Menu011, Tira, lienzo_, this);
    Iconos = new Barras_Iconos(CooBarH1, CooBarV1, lienzo_, draw, this);
    Ico2_Conecta();
    Fratool = new Tarjeta_Vista(lienzo_);

    Panel.Paneles_Ancho(Geo.fraLateral.Width - 150);
    Paneles_Aplica();
}

void F_qlm::separadores_conecta() {
    // Side splitter: in the window's coordinates, the panel between 4500 and 9000 twips wide.
    imgSepara->Al_Bajar = [this](QPoint) {
        const QRect h = imgSepara->geometry();
        barra_separa_->setParent(lienzo_);
        barra_separa_->setGeometry(h.x(), h.y(), std::max(1, h.width() / 2), std::max(1, h.height() - 1));
        barra_separa_->show();
    };
    imgSepara->Al_Mover = [this](QPoint p) {
        const double x = Separador_Candidato(p.x() * Twips_Por_Pixel, barra_separa_->x() * Twips_Por_Pixel,
                                             width() * Twips_Por_Pixel, true);
        barra_separa_->move(Twips_Px(x), barra_separa_->y());
        barra_separa_->raise();
    };
    imgSepara->Al_Soltar = [this](QPoint) {
        const double x = barra_separa_->x() * Twips_Por_Pixel;
        SizeControls(x);
        // "Ancho" keeps where the bar was dropped, before the limits.
        Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Lateral"), QStringLiteral("Ancho"), float(x));
        barra_separa_->hide();
    };
    // Tree and layers splitters: in the panel's coordinates.
    auto vertical = [this](Separador* s, bool arbol) {
        s->Al_Bajar = [this, s](QPoint) {
            barra_separa_->setParent(fraLateral);
            barra_separa_->setGeometry(s->geometry());
            barra_separa_->show();
            barra_separa_->raise();
        };
        s->Al_Mover = [this](QPoint p) {
            const double y = Separador_Candidato(p.y() * Twips_Por_Pixel, barra_separa_->y() * Twips_Por_Pixel,
                                                 height() * Twips_Por_Pixel, false);
            barra_separa_->move(barra_separa_->x(), Twips_Px(y));
        };
        s->Al_Soltar = [this, arbol](QPoint) {
            double top = barra_separa_->y() * Twips_Por_Pixel;
            if (arbol) {
                top = Separador_Arbol_Suelta(top, Panel, Geo.draw.Height);
                // The tree frame ends where the bar was dropped.
                Panel.SizeControlsV(top - Panel.FraArbol.Top);
            } else {
                top = Separador_Capas_Suelta(top, Panel, Geo.draw.Height);
                Panel.SizeControls2(top);
            }
            Panel.Paneles_Reparte(Geo.draw.Height);
            barra_separa_->hide();
            barra_separa_->setParent(lienzo_);
            Paneles_Aplica();
        };
    };
    vertical(imgSeparaV, true);
    vertical(imgSepara2, false);
}

void F_qlm::Paneles_Aplica() {
    const Panel_Lateral& p = Panel;
    FraArbol->setGeometry(rect_px(p.FraArbol));
    FraCapas->setGeometry(rect_px(p.FraCapas));
    FraEnti->setGeometry(rect_px(p.FraEnti));
    FraArbol->setVisible(p.FraArbol_Visible);
    FraCapas->setVisible(p.FraCapas_Visible);
    FraEnti->setVisible(p.FraEnti_Visible);
    const int w = Twips_Px(p.Ancho);
    const int cab = Twips_Px(p.TreeView1_Top);
    // The captions start right of the fold buttons.
    const int pliegue = Twips_Px(480) + 2;
    labArbol->setGeometry(pliegue, 0, w / 3, cab / 2);
    labClase->setGeometry(pliegue + w / 3, 0, w / 3 - pliegue, cab / 2);
    labD->setGeometry(w - 60, 0, 56, cab / 2);
    for (int i = 0; i < 4; ++i) {
        static const int orden[] = {3, 0, 1, 2}; // "<<" "<" ">" ">>"
        cmDbj[size_t(orden[i])]->setGeometry(4 + i * 30, cab / 2, 28, cab / 2);
    }
    chkArbol->setGeometry(130, cab / 2, w - 134, cab / 2);
    // The fold buttons stay over their section's caption row.
    for (int n : {4, 5, 6})
        if (auto* b = findChild<QPushButton*>(QStringLiteral("IcoM1_%1").arg(n))) {
            if (n == 4) b->resize(b->width(), std::min(b->height(), cab / 2));
            b->raise();
        }
    TreeView1->setGeometry(0, cab, w, std::max(10, FraArbol->height() - cab));
    PanelCapas->setGeometry(0, 0, w, std::max(10, FraCapas->height()));
    imgSeparaV->setGeometry(0, Twips_Px(p.imgSeparaV_Top), w, Twips_Px(150));
    imgSepara2->setGeometry(0, Twips_Px(p.imgSepara2_Top), w, Twips_Px(150));
    imgSeparaV->setVisible(p.Separadores_Visibles && p.SeparadorV_Visible);
    imgSepara2->setVisible(p.Separadores_Visibles && p.Separador2_Visible);
}

void F_qlm::aplica_geometria() {
    const Disposicion& g = Geo;
    Menu011->setGeometry(rect_px(g.Menu011));
    // The side panel's switch first: the strip fits its commands short of it when the bar is
    // resized, and it must already stand where the new width puts it.
    if (IcoN* lat = Ico2.count(70) ? Ico2.at(70) : nullptr) {
        lat->move(Twips_Px(g.Ico70.Left - g.CooBarH1.Left), Twips_Px(g.Ico70.Top));
        lat->raise();
    }
    CooBarH1->setGeometry(rect_px(g.CooBarH1));
    CooBarH1->setVisible(g.CooBarH1_Visible);
    // The corner above the vertical bar, as high as the horizontal bar beside it.
    Frame4->setGeometry(0, Twips_Px(g.CooBarH1.Top), Twips_Px(g.CooBarH1.Left), Twips_Px(g.CooBarH1.Height));
    Frame4->setVisible(g.CooBarH1_Visible && g.CooBarH1.Left > 0);
    CooBarV1->setGeometry(rect_px(g.CooBarV1));
    CooBarV1->setVisible(g.CooBarV1_Visible);
    fradraw->setGeometry(rect_px(g.fradraw));
    draw->setGeometry(rect_px(g.draw));
    draw->Ajusta_Picture();
    VScroll1->setGeometry(rect_px(g.VScroll1));
    VscrZoom->setGeometry(rect_px(g.VscrZoom));
    HScroll1->setGeometry(rect_px(g.HScroll1));
    fraLateral->setGeometry(rect_px(g.fraLateral));
    fraLateral->setVisible(Shell.Lateral_Visible == -1);
    imgSepara->setGeometry(rect_px(g.imgSepara));
    imgSepara->setVisible(Shell.Lateral_Visible == -1);
    imgSepara->raise();
    FraBot->setGeometry(rect_px(g.FraBot));
    FraBot->raise();
    // The tabs keep their names clear of the lists and switches at the top right.
    Menu011->Ancho_Libre(FraBot->x() - Menu011->x());
    picSts->setGeometry(rect_px(g.picSts));
    coolStatus->setGeometry(rect_px(g.coolStatus));
    Text1->setGeometry(rect_px(g.Text1));
    Text1->setVisible(g.Text1_Visible);
    fraaPDF->setGeometry(rect_px(g.fraaPDF));
    // Over a listing the document frame shows only when it has an icon to offer: an empty one
    // would be a blank box over the text.
    const auto& en_marco = fraaPDF->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const bool con_icono = std::any_of(en_marco.begin(), en_marco.end(), [](const QWidget* w) { return !w->isHidden(); });
    fraaPDF->setVisible(g.Text1_Visible && con_icono);
    if (g.Text1_Visible) {
        Text1->raise();
        fraaPDF->raise();
    }
    // An open icon-bar customiser lies over all of these: a layout while it is shown (hiding a bar,
    // resizing the window) must not bring the splitter or a frame back over its list.
    if (Personaliza_Iconos* p = Iconos ? Iconos->Personaliza() : nullptr; p && p->Abierto()) p->fra_Ico->raise();
}

// The document shown and, with it, the panel's counts of its entities.
void F_qlm::Documento_Muestra() {
    Form_Resize();
    Documento_Cuentas();
}

void F_qlm::Form_Resize() {
    QString paso = QStringLiteral("1");
    try {
        if (isMinimized()) {
            Geo.Minimizada = true;
            return;
        }
        // Window bounds: a normal window well above the screen's top comes back into it, and
        // one taller than the screen is made to fit.
        if (!isMaximized() && !isFullScreen()) {
            const QScreen* pantalla = screen();
            const double alto_pantalla = pantalla ? pantalla->availableGeometry().height() * Twips_Por_Pixel : 1e9;
            const QRect marco = frameGeometry();
            const Ventana_Marco v = Ventana_Limites(
                {marco.top() * Twips_Por_Pixel, marco.width() * Twips_Por_Pixel, marco.height() * Twips_Por_Pixel},
                false, alto_pantalla);
            if (Twips_Px(v.Top) != marco.top()) move(x(), Twips_Px(v.Top));
            if (Twips_Px(v.Height) < marco.height()) resize(width(), height() - (marco.height() - Twips_Px(v.Height)));
        }
        paso = QStringLiteral("2");
        // Before the window is first shown its layout has not placed the central area yet.
        if (!isVisible() && layout()) layout()->activate();
        // The frame of the lists is as wide as their texts need, so none is cut.
        Geo.FraBot.Width = FraBot->sizeHint().width() * Twips_Por_Pixel;
        QString tipo;
        if (Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= Doc.Dibujos.Limite_Superior())
            tipo = Doc.Dibujos[Doc.Dibujo_Actual].Tipo;
        Form_Resize_Calcula(Geo, lienzo_->width() * Twips_Por_Pixel, lienzo_->height() * Twips_Por_Pixel, tipo,
                            Shell.Lateral_Visible == -1, &paso);
        // The side panel's frames follow its height.
        Panel.Paneles_Reparte(Geo.draw.Height);
        aplica_geometria();
        Paneles_Aplica();
        Geo.Minimizada = false;
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Ajustando formulario en ") + paso, e.numero, e.descripcion),
                      e.fuente);
    }
}

void F_qlm::Ajusta_Formulario() {
    if (isMinimized()) return;
    Guarda_Procedimiento(QStringLiteral("Ajustando formulario"), [&] {
        Ajusta_Formulario_Calcula(Geo, lienzo_->width() * Twips_Por_Pixel, Shell.Lateral_Visible == -1);
        aplica_geometria();
    });
}

void F_qlm::SizeControls(double X) {
    const double ancho = width() * Twips_Por_Pixel;
    X = Separador_Lateral_Limita(X, ancho);
    Geo.imgSepara.Left = X;
    Geo.fraLateral.Width = ancho - X;
    Panel.Paneles_Ancho(std::nearbyint(Geo.fraLateral.Width - 150));
    Paneles_Aplica();
    Form_Resize();
}

void F_qlm::Lateral_Cambia() {
    if (Shell.Lateral_Visible == -1) {
        Shell.Lateral_Visible = 0;
        fraLateral->hide();
        Ajusta_Formulario();
        Dibujo_Refresca();
    } else {
        Shell.Lateral_Visible = -1;
        Ajusta_Formulario();
        fraLateral->show();
        fraLateral->update();
        Lateral_Actualiza(QString());
    }
    Preferencias.Lateral_Estado = Shell.Lateral_Visible == -1;
}

void F_qlm::Titulo_Pon(const QString& t) { setWindowTitle(t); }
void F_qlm::Estado_Texto_Pon(const QString& t) {
    Estado_Texto = t;
    Etiqueta_Estado->setText(t.isEmpty() ? Estado_Mostrado() : t);
}

QString F_qlm::Estado_Mostrado() const {
    if (QString informa = Informa_Mostrado(); !informa.isEmpty()) return informa;
    return Estado_Texto.isEmpty() ? Lejanos_Estado.Aviso : Estado_Texto;
}
void F_qlm::Dibujo_Refresca() { draw->update(); }
Picture* F_qlm::Dibujo_Picture() { return &draw->Pic(); }

void F_qlm::Text1_Pon(const QString& t) { Text1->setPlainText(t); }

bool F_qlm::Text1_Lee(QString& t) {
    t = Text1->toPlainText();
    return true;
}

void F_qlm::Arbol_Rellena() { arbol_->Rellena(); }
void F_qlm::Arbol_Selecciona(int32_t dibujo) { arbol_->Selecciona(QStringLiteral("X") + QString::number(dibujo)); }
void F_qlm::Arbol_Etiquetas() { arbol_->Etiquetas(); }
void F_qlm::Arbol_Foco() { TreeView1->setFocus(); }
void F_qlm::Arbol_Menu_Muestra(double x, double y) { arbol_->Menu_Muestra(x, y); }

void F_qlm::Panel_Refresca(const QString& clave) {
    auto it = Paneles.find(clave);
    if (it == Paneles.end()) return;
    it->second->setText(Panel_Texto(clave));
    it->second->setEnabled(Panel_Habilitado(clave));
}

void F_qlm::Espera_Pon(bool ocupado) {
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(ocupado);
    for (QWidget* w : {static_cast<QWidget*>(fraLateral), static_cast<QWidget*>(CooBarH1),
                       static_cast<QWidget*>(CooBarV1), static_cast<QWidget*>(FraArbol), static_cast<QWidget*>(draw)})
        w->setEnabled(!ocupado);
    Menu011->Habilita(!ocupado);
    FraBot->setVisible(!ocupado);
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    if (ocupado) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void F_qlm::Posicion_Guarda() {
    const Forma_Widget forma(this);
    Form_Posicion_Guarda(forma, Titulo_Aplicacion(), QStringLiteral("Inicio1"));
}

void F_qlm::Componentes_Libera() {
    CapT.reset();
    Motor.reset();
}

void F_qlm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

bool F_qlm::Salir_Programa() {
    if (cerrado_) return true;
    if (Form_QueryUnload(Cierre_Programa)) return false;
    cerrado_ = true;
    close();
    return true;
}

void F_qlm::closeEvent(QCloseEvent* e) {
    // Closing while a document is being printed waits for it (and then asks as ever), once however
    // often it was asked for.
    if (!cerrado_ && Pedido_Aplazable()) {
        e->ignore();
        if (!cierre_aplazado_) {
            cierre_aplazado_ = true;
            Pedido_Aplaza([ventana = QPointer<F_qlm>(this)] {
                if (!ventana) return;
                ventana->cierre_aplazado_ = false;
                ventana->close();
            });
        }
        return;
    }
    if (!cerrado_) {
        if (Form_QueryUnload(0)) {
            e->ignore();
            return;
        }
        cerrado_ = true;
    }
    // The other windows of the program go with the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isWindow()) {
            w->hide();
            w->close();
        }
    // A number question still waiting ends as cancelled.
    if (numero_espera_) numero_espera_->exit(1);
    e->accept();
}

void F_qlm::keyReleaseEvent(QKeyEvent* e) {
    if (Geo.Vista_Previa_Teclas) {
        const int codigo = Tecla_VK(e->key(), e->modifiers());
        if (codigo) Form_KeyUp(codigo, Mascara_De(e->modifiers()));
    }
    QMainWindow::keyReleaseEvent(e);
}

} // namespace qlm
