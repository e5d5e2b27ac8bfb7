// The main window's start-up: the load handler runs its steps in a fixed order, each guarded,
// and the shell commands, keys and navigation handlers of the window.
#include "commands/foto_ordenes.h"
#include "view/en3d_decora.h"
#include "view/triangulos_indice.h"
#include "commands/ayudas.h"
#include "shell/barra_foto.h"
#include "shell/barra_polilinea.h"
#include "shell/f_qlm.h"

#include "shell/barras_iconos.h"
#include "shell/icono_boton.h"
#include "shell/iconos_ficheros.h"
#include "shell/idioma_qt.h"
#include "commands/acotar_lado.h"
#include "model/arbol_navega.h"
#include "model/arbol_trabajo.h"
#include "work/instancia.h"
#include "work/lectura_adelantada.h"
#include "work/sel_indices.h"

#include "commands/despachador.h"
#include "model/captura_punto.h"
#include "commands/comandos_tabla.h"
#include "commands/iniciar.h"
#include "commands/info_rapida.h"
#include "commands/tarjeta.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "commands/seleccion_ops.h"
#include "work/autoguardado.h"
#include "work/ejemplos.h"
#include "core/numeros_texto.h"
#include "core/error_vb.h"
#include "work/empaquetado.h"
#include "core/dibujo_datos1.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "work/limpieza.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "work/nuevo_trabajo.h"
#include "model/capas_actualiza.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "platform/cp1252.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "platform/posicion.h"
#include "shell/forma_widget.h"
#include "road/motor_transversales.h"
#include "view/ajustes_shell.h"
#include "shell/area_dibujo.h"
#include "shell/arranque.h"
#include "work/autoguardado_reloj.h"
#include "commands/cierre.h"
#include "shell/colores.h"
#include "shell/componentes.h"
#include "shell/idioma.h"
#include "shell/menu_control.h"
#include "shell/menu_estado.h"
#include "shell/menu_principal.h"
#include "shell/panel_entidades.h"
#include "shell/navegacion.h"
#include "shell/panel_propiedades.h"
#include "model/shell_estado.h"
#include "view/colores_z.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"
#include "view/escala_grafica.h"
#include "work/vista.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStringDecoder>
#include <QTimer>
#include <QTreeWidget>

namespace qlm {

namespace {

QString etapa_9; // stage label of the last layout step, for its error report

std::function<QString()> nombre(const char* n) {
    return [t = QString::fromUtf8(n)] { return t; };
}

// The new work, or the work just opened and drawn, is what the close compares against; a
// recovered work keeps its changes (it is saved nowhere yet).
void Obra_Como_Su_Fichero() {
    if (Fichero_Estado.Cambios != 0) return;
    Limpia_Capas(); // as the repairs before the first command will leave it
    Quiloma_Haz();
    Trabajo_Guardado();
}

void puntero_normal() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

} // namespace

bool F_qlm::Form_Load() {
    // The settings the start-up reads and writes (a first run writes every default) go to disk in
    // one write when it ends.
    const Ajustes_Lote ajustes;
    Arranque_Registro.clear();
    Arranque_Segundos.clear();
    // A large work named on the command line is read on a thread of its own while the window is
    // built; once read, the memory its first picture will write is faulted in by others (on a
    // virtual machine a page written for the first time may cost more than its writing). That
    // memory goes back to the heap just before the first fit-and-draw, or when the load ends
    // without one.
    Obra_Adelantada_Empieza(Shell.Linea_Ordenes);
    struct Memoria_Al_Final {
        ~Memoria_Al_Final() { Lectura_Adelantada_Memoria_Suelta(); }
    } memoria_al_final;
    const std::vector<Paso_Arranque> pasos = {
        {QStringLiteral("Inicio"), [] { Shell.Ano_Version = QStringLiteral("2024"); }, {}},
        {QStringLiteral("Load_1"), [this] { Load_1(); }, nombre("Load 1")},
        {QStringLiteral("Load_Fuentes"), [this] { Load_Fuentes(); }, nombre("Load fuentes")},
        {QStringLiteral("M_inicia_fichero"), [] { M_inicia_fichero(); }, {}},
        {QStringLiteral("Load_3"), [this] { Load_3(); }, nombre("Load 3")},
        {QStringLiteral("Load_4"), [this] { Load_4(); }, nombre("Load 4 en 0")},
        {QStringLiteral("CAPAS_ACTUALIZA"), [] { CAPAS_ACTUALIZA(0); }, {}},
        {QStringLiteral("Reja"),
         [] {
             if (!(Preferencias.Reja > 0)) Preferencias.Reja = 5.0;
             Inter.Intervalo_Reja = Preferencias.Reja;
         },
         {}},
        {QStringLiteral("Load_4a"), [this] { Load_4a(); }, nombre("Load 4a  c=1")},
        {QStringLiteral("Oculta"), [this] { hide(); }, {}},
        {QStringLiteral("Orden_Termina"), [] { Orden_Termina(0); }, {}},
        {QStringLiteral("MWheel2"), [] {}, {}},
        {QStringLiteral("Load_5"), [this] { Load_5(); }, nombre("Load 5")},
        {QStringLiteral("Load_6"), [this] { Load_6(); }, nombre("Load 6 ")},
        {QStringLiteral("Load_7"), [this] { Load_7(); }, nombre("Load 7")},
        {QStringLiteral("Reloj"), [] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }, {}},
        {QStringLiteral("Load_8a"), [this] { Load_8a(); }, nombre("Load 8a en 1")},
        {QStringLiteral("Huso_Rellena"), [this] { Huso_Rellena(); }, {}},
        {QStringLiteral("Menu_Colores"), [this] { Menu_Colores(); }, {}},
        {QStringLiteral("En3D"),
         [] {
             auto& e = En3D_Estado;
             e.Xr0 = 0.6, e.Yr0 = 0.7, e.Of = 1.0, e.Rx = -1.2;
             e.Caja = -1, e.Ejes = -1;
         },
         {}},
        {QStringLiteral("Load_9"), [this] { Load_9(); }, [] { return QStringLiteral("Load 9 en ") + etapa_9; }},
        {QStringLiteral("En3D_Coloca_Controles"), [] { En3D_Coloca_Controles(); }, {}},
        {QStringLiteral("Formulario_Cargado"),
         [] {
             Shell.Formulario_Cargado = -1;
             puntero_normal();
             // The window is built: the splash goes before any question of the last steps, so
             // it never hides one.
             if (Shell.Presentacion_Fin) Shell.Presentacion_Fin();
         },
         {}},
        {QStringLiteral("Load_10"),
         [this] {
             Load_10();
             // A read ahead that was not opened (a recovered work came first) is let go.
             Lectura_Adelantada_Suelta();
         },
         nombre("Load 10")},
        {QStringLiteral("DATOS1"),
         [] {
             Dibujo_DATOS1(QString());
             Colores_Z_Tabla();
         },
         {}},
        // The work of the command line (or the recovered one) is shown whole. A work just read
        // may carry stale extents: the first fit refreshes them, the second draws.
        {QStringLiteral("Zoom"),
         [] {
             Lectura_Adelantada_Memoria_Suelta();
             Vista_Refresca();
             Obra_Como_Su_Fichero();
         },
         {}},
        {QStringLiteral("Muestra"), [this] { show(); }, {}},
        {QStringLiteral("Cerrado_Bien"),
         [] {
             // While another copy runs, its mark says nothing about how the last run ended.
             if (!Instancia_Principal()) return;
             // The recovery offer has said already that the last run did not end: one question
             // is enough, and a run killed from outside is no fault of the system to be checked.
             if (Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Errores"), QStringLiteral("Cerrado Bien"), 0) == u"-1" &&
                 !Shell.Recuperacion_Ofrecida)
                 Aviso_compativilidad();
             Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Errores"), QStringLiteral("Cerrado Bien"), -1);
         },
         {}},
        {QStringLiteral("Ejemplos"),
         [] {
             // A recovered work is never replaced by an example without a question.
             if (Fichero_Estado.Cambios != 0) return;
             if (!Ejemplos(Shell.Linea_Ordenes)) return;
             Vista_Refresca();
             Obra_Como_Su_Fichero();
         },
         {}},
        {QStringLiteral("Portapapeles"),
         [] {
             if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString());
         },
         {}},
        {QStringLiteral("descargaBarra"), [this] { uP1->descargaBarra(); }, {}},
        // The work is on screen: the pickers' grids of what it holds are built aside, as after a
        // command, so that the first pointer moves and edits find them ready.
        {QStringLiteral("Rejillas"), [] { Indices_Prepara_Aparte(); }, {}},
    };
    const bool ok = Pasos_Ejecuta(pasos, &Arranque_Registro, [] { return Shell.Terminar == -1; }, &Arranque_Segundos);
    puntero_normal();
    return ok && Shell.Terminar != -1;
}

void F_qlm::Load_1() {
    Geo.CooBarH1.Left = Geo.Frame4.Width;
    Geo.CooBarH1.Top = Geo.Menu011.Height;
    Geo.CooBarH1.Height = 1400;
    Geo.CooBarV1.Left = 0;
    Geo.Menu011.Top = 0;
}

void F_qlm::Load_Fuentes() {
    Shell.Fuentes_Lista.Redim(116);
    const QString ruta = Carpeta_Recursos() + QStringLiteral("/fuentes_.txt");
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) throw ErrorVB(53, QStringLiteral("No se ha encontrado el archivo"));
    Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Fuentes"), QStringLiteral("fichero"), ruta);
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError()) texto = Cp1252_Decodifica(bytes);
    Fuentes_Lee_Texto(texto, Shell.Fuentes_Lista);
}

void F_qlm::Load_3() {
    W.NPuntos = 0;
    Sin_Triangulos(W);
    W.Vista_Estado.K = 1.0;
    W.Vista_Estado.Ancho_Pantalla = draw->width();
    W.Vista_Estado.Alto_Pantalla = draw->height();
    // The point snap starts on.
    Cercano_Pon();
    Paneles_Inicia();
    Dibujo_Zoom_Imagen(0);
}

void F_qlm::Load_4() {
    Preferencias = Ajustes_Shell_Lee();
    const Ajustes_Shell& a = Preferencias;
    // The placement of the last clean exit; a window left above or left of the screen comes back.
    if (a.Quiloma_2015 == 1) {
        Forma_Widget forma(this);
        Form_Posicion_Lee_Principal(forma, Titulo_Aplicacion(), QStringLiteral("Inicio1"));
        if (y() < 0) move(x(), 100);
        if (x() < 0) move(100, y());
    } else if (const QScreen* pantalla = screen()) {
        // A first start: most of the screen, centred.
        setGeometry(Ventana_Primera(pantalla->availableGeometry(), minimumSize()));
    }
    Autoguardado_Estado.Intervalo = a.Autoguardado_Tiempo;
    Reloj_Autoguardado.Activo = true;
    timerAutoG->start(60000);
    Cursor(a.Cursor_Activado ? -1 : 0);
    Shell.Color_Pantalla = a.Color_Pantalla;
    draw->Pic().BackColor = a.Color_Pantalla;
    draw->Pic().Cls();
    W.Ver_Flags.Terreno.MDT_Color = a.MDT_Color;
    W.Ver_Flags.Terreno.Color_Finas = a.Color_Finas;
    W.Ver_Flags.Terreno.Color_Maestras = a.Color_Maestras;
    W.Ver_Flags.Puntos_Color_Fijo() = a.Color_Fijo_Puntos;
    W.Ver_Flags.Puntos_Color_Modo() = a.Tipo_Color_Puntos;
    Shell.Lateral_Visible = a.Lateral_Estado ? 0 : -1; // Load_6 toggles it back to the saved state
    Geo.CooBarV1.Width = a.Barra_Vertical_Visible ? 780 : a.Barra_Vertical;
    Geo.CooBarV1_Visible = a.Barra_Vertical_Visible;
    if (!Geo.CooBarV1_Visible) Geo.CooBarV1.Width = 10;
    Geo.CooBarH1.Height = a.Barra_Horizontal;
    // A bar left hidden comes back hidden (the tabs drop their menus, so nothing is lost).
    Geo.CooBarH1_Visible = a.Barra_Horizontal > 10;
    // The CAD choice shows the stored product; its text goes back to the setting at once.
    cmbCAD->clear();
    for (const char* t : {"AutoCad 2013-14(x64)", "AutoCad 2010-12(x64)", "AutoCad 2010-12", "AutoCad 2004-6",
                          "AutoCad 2007-9", "AutoCad 2000-2", "AutoCad 14"})
        cmbCAD->addItem(QString::fromLatin1(t));
    if (cmbCAD->findText(a.Cad_Version) < 0) cmbCAD->addItem(a.Cad_Version);
    cmbCAD->setCurrentText(a.Cad_Version);
    Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Autocad"), QStringLiteral("Conectar con la version"), cmbCAD->currentText());
    Menus.Barra_H1_Fija = a.Fija_H1;
    Panel.SizeControlsV(a.Arbol_Alto);
    double alto2 = a.Arbol_Alto_2;
    Panel.SizeControls2(alto2);
    SizeControls(width() * Twips_Por_Pixel - 4000);
    Inter.Panel_Reja_Texto = QStringLiteral("Reja ") + Texto_General(a.Reja) + QStringLiteral("m");
    Panel_Pon(QStringLiteral("Reja"), Inter.Panel_Reja_Texto);
}

void F_qlm::Foto_Barra_Muestra() { Barra_Foto_Muestra(this); }

void F_qlm::Load_4a() {
    Barra_Polilinea_Instala(this);
}

void F_qlm::Load_5() { Paneles_Aplica(); }

void F_qlm::Load_6() {
    Lateral_Cambia();
    const QString ruta = Carpeta_Recursos() + QStringLiteral("/Menu 2021.txt");
    if (!QFile::exists(ruta)) {
        MsgBox(QDir::toNativeSeparators(ruta) + QStringLiteral("\nReinstala Quiloma original, faltan ficheros."),
               msg::Critico, QStringLiteral("Quiloma"));
        Shell.Terminar = -1;
        return;
    }
    if (!Menu011->Lee_Fichero(ruta)) throw ErrorVB(53, QStringLiteral("No se ha encontrado el archivo"));
    Cede();
    Menu011->Pasa_Datos(Menus.Menu_Datos);
    Menus.Menu_Original = Menus.Menu_Datos;
    Cede();
    Menus_V->Menu_Principal();
    Menu011->show();
    Cede();
    Menu_Etiquetas(Menus.Menu_Datos, 0);
    Iconos_Ficheros_Migra();
    Iconos->Carga_IcoV(-1);
    Iconos->Carga_IcoH(-1, QString(), 0);
    if (!Menu011->Avisos().isEmpty())
        Error_Informe(QStringLiteral("Load 6  - Menu 2021.txt: ") + Menu011->Avisos().join(QStringLiteral("; ")),
                      QStringLiteral("Quiloma"));
    // The saved language (the toolkit's own buttons and choosers speak it too).
    Carga_Treducc(Preferencias.Idioma);
    Barras_Iconos::Iconos_Lee();
    Iconos->Bloqueo_Inicial();
    Enti->Lateral_haz();
    Iconos_Fijos_Pon();
    // The distance and angle of the rubber line as the user left them ("Ver datos" 0: shown).
    Inter.Goma_Forma = Preferencias.Polilinea_Ver_Datos == 0 ? 0 : 1;
    Dist_Ang_Cambia(0);
    // Hidden reads 1 as the polyline bar's switch has it, so that its first press shows them.
    if (Inter.Goma_Forma != 0) Inter.Goma_Forma = 1;
}

void F_qlm::Load_7() {}

void F_qlm::Load_8a() {
    CapT = std::make_unique<Componente_Captura>();
    Motor = std::make_unique<Motor_Transversales>();
}

void F_qlm::Huso_Rellena() {
    txtHuso1->clear();
    txtHuso1->addItems(Husos_Lista());
    txtHuso1->setCurrentText(QStringLiteral("Huso 30 N"));
}

void F_qlm::Load_9() {
    etapa_9 = QStringLiteral("2");
    cmbEscala->clear();
    cmbEscala->addItems({QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("0.4"), QStringLiteral("0.5"),
                         QStringLiteral("1.0"), QStringLiteral("1.5"), QStringLiteral("2.0"), QStringLiteral("2.5"),
                         QStringLiteral("3.0"), QStringLiteral("4.0"), QStringLiteral("5.0"), QStringLiteral("10"),
                         QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("40"),
                         QStringLiteral("50"), QStringLiteral("100")});
    cmbEscala->setCurrentText(QStringLiteral("0.2"));
    {
        // Setting the list's text raises no choice: the colour count keeps its start value.
        const QSignalBlocker b(cmbColor);
        cmbColor->clear();
        cmbColor->addItems({QStringLiteral("x8"), QStringLiteral("x16"), QStringLiteral("x32"), QStringLiteral("x64"),
                            QStringLiteral("x128"), QStringLiteral("x256")});
        cmbColor->setCurrentText(QStringLiteral("x32"));
    }
    etapa_9 = QStringLiteral("3");
    Vista.Redibujo_Contador = 10;
    Shell.Formulario_Cargado = -1;
    etapa_9 = QStringLiteral("4");
    Form_Resize();
    etapa_9 = QStringLiteral("5");
    Panel.Paneles_Ancho(std::nearbyint(Geo.fraLateral.Width - 150));
    Paneles_Aplica();
    etapa_9 = QStringLiteral("6");
    uP1_Sitio();
    etapa_9 = QStringLiteral("8");
    Shell.Tiempo_Inicio = Reloj_Ms();
    etapa_9 = QStringLiteral("9");
    Menus.Menu_Fijo = Preferencias.Fija_Iconos;
    if (Menus.Menu_Fijo < 1 || Menus.Menu_Fijo > Menus.Menu_Datos.NMenu()) Menus.Menu_Fijo = 1;
    // A bar pinned to the user's icons keeps them; otherwise the saved tab fills the strip.
    if (Menus.Barra_H1_Fija == 0) Menus_V->Menu011_Clic(Menus.Menu_Fijo, 0);
    etapa_9 = QStringLiteral("10");
    Shell.Acotar_Lado = Preferencias.Acotar_Lado ? -1 : 0;
    Captura.Acotar_Lado_Activo = Shell.Acotar_Lado;
    Acotar_Lado_Pol_Pon();
    etapa_9 = QStringLiteral("10a");
    Shell.Escal_Grafica = Preferencias.Escal_Grafica ? -1 : 0;
    etapa_9 = QStringLiteral("12");
    // The toggle brings the scale bar to its saved state, with its icon and drawing.
    Vista.Escala_Grafica_Ver = Shell.Escal_Grafica == -1 ? 0 : -1;
    Escal_grafica_Conmuta();
    etapa_9 = QStringLiteral("13");
    TreeView1->setEditTriggers(QAbstractItemView::EditKeyPressed);
    etapa_9 = QStringLiteral("15");
    // The colour legend follows its saved switch (the switch its toggle remembers).
    Shell.Escal_Color = Preferencias.Escal_Color ? -1 : 0;
    Vista.Escala_Color_Ver = Shell.Escal_Color;
    Lateral_Actualiza(QString());
}

void F_qlm::Load_10() {
    // Only the copy that owns the autosave offers it: another running copy's work is not a crash.
    const Linea_Ordenes_Plan plan =
        Linea_Ordenes_Interpreta(Shell.Linea_Ordenes, Instancia_Principal() && QFile::exists(Fichero_Bak()));
    // The work of a run that did not end cleanly is offered first, whatever the command line
    // names: opening a file must not cost the user that work. Once recovered, it stays in front
    // (the named file can be opened afterwards); refused, the named file opens as asked.
    bool recuperado = false;
    if (plan.recuperar) {
        Shell.Recuperacion_Ofrecida = true;
        Leer_Bak();
        recuperado = QFile::exists(Fichero_Bak()) && Fichero_Estado.Cambios > 0;
    }
    // A named file that is not there is said, and the program starts as without it: with the
    // example works offered.
    if (!plan.ruta.isEmpty() && !recuperado && (!Fichero_Existe(plan.ruta) || QFileInfo(plan.ruta).isDir())) {
        MsgBox(QStringLiteral("El fichero ") + QDir::toNativeSeparators(plan.ruta) + QStringLiteral(" no existe."),
               msg::Critico, QStringLiteral("Cargar Quiloma:"));
        Shell.Linea_Ordenes.clear();
    } else if (!plan.ruta.isEmpty() && !recuperado) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        Cede_Ya();
        Fichero_Carga(plan.ruta, -1);
        puntero_normal();
    }
    Combo1->clear();
    Combo1->addItems(EV_Lista());
    Sesion.Limpieza_Pendiente = QStringLiteral("00000000");
}

void F_qlm::Barras_Iconos_Cambia(int modo) {
    if (modo == 0) {
        if (En3D_Estado.Activa == -1) {
            MsgBox(QStringLiteral("Barra bloqueda con la edición en 3D"), msg::Informacion,
                   QStringLiteral("Barra de Iconos Vertical:"));
            return;
        }
        Geo.CooBarV1_Visible = !Geo.CooBarV1_Visible;
        Geo.CooBarV1.Width = Geo.CooBarV1_Visible ? 780 : 10;
        Preferencias.Barra_Vertical = float(Geo.CooBarV1.Width);
        Form_Resize();
    } else if (modo == 1) {
        Geo.CooBarH1_Visible = !Geo.CooBarH1_Visible;
        Geo.CooBarH1.Height = Geo.CooBarH1_Visible ? 1400 : 10;
        Preferencias.Barra_Horizontal = float(Geo.CooBarH1.Height);
        // The pin goes with the bar it pins.
        if (Iconos && Iconos->Ico2_63) Iconos->Ico2_63->setVisible(Geo.CooBarH1_Visible);
        Form_Resize();
    } else if (modo == 2) {
        Lateral_Cambia();
    }
    // The bars' switches show what is on now.
    Iconos_Fijos_Marca();
}

void F_qlm::Form_KeyUp(int codigo_tecla, int) {
    // Shift, Ctrl, Alt, Pause and Caps Lock go by; the key table is empty.
    if (codigo_tecla >= 16 && codigo_tecla <= 20) return;
}

void F_qlm::cmDbj_Click(int indice) {
    QStringList claves;
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* g = TreeView1->topLevelItem(i);
        claves << g->data(0, Qt::UserRole).toString();
        for (int k = 0; k < g->childCount(); ++k) claves << g->child(k)->data(0, Qt::UserRole).toString();
    }
    int p = 0;
    for (int i = 0; i < claves.size() && p == 0; ++i)
        if (Nodo_Dibujo(claves[i]) == Doc.Dibujo_Actual) p = i + 1;
    const int q = Navega_Posicion(claves, p, indice);
    if (q > 0) {
        M_Dibujo(QStringLiteral("D"), Nodo_Dibujo(claves[q - 1]));
        Arbol_Selecciona(Doc.Dibujo_Actual);
    }
    if (Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= Doc.Dibujos.Limite_Superior()) {
        labArbol->setText(Doc.Dibujos[Doc.Dibujo_Actual].Tipo + QStringLiteral(" - "));
        labClase->setText(Doc.Dibujos[Doc.Dibujo_Actual].Nombre);
    }
    labD->setText(Arbol_Posicion_Texto(Doc, Doc.Dibujo_Actual));
}

void F_qlm::Menu_Colores() {
    const Esquema_Colores e = Esquema_Lee();
    Shell.Color_Texto_Paneles = e.Texto;
    auto fondo = [&](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Color_De_RGB(e.Fondo));
        p.setColor(QPalette::WindowText, Color_De_RGB(e.Texto));
        // A switched-off aid panel (and any disabled control) still reads as off.
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(Qt::gray));
        p.setColor(QPalette::Button, Color_De_RGB(e.Fondo));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    for (QWidget* w : {static_cast<QWidget*>(lienzo_), static_cast<QWidget*>(fraLateral),
                       static_cast<QWidget*>(FraArbol), static_cast<QWidget*>(FraCapas), static_cast<QWidget*>(FraEnti),
                       static_cast<QWidget*>(CooBarH1), static_cast<QWidget*>(CooBarV1),
                       static_cast<QWidget*>(coolStatus), static_cast<QWidget*>(picSts), static_cast<QWidget*>(Menu011)})
        fondo(w);
    for (auto& [clave, l] : Paneles) fondo(l);
    QPalette m = FraBot->palette();
    m.setColor(QPalette::Window, Color_De_RGB(e.Menu));
    FraBot->setPalette(m);
    for (QPushButton* b : cmDbj) {
        QPalette pb = b->palette();
        pb.setColor(QPalette::Button, Color_De_RGB(e.Menu));
        b->setPalette(pb);
    }
    QPalette lc = labClase->palette();
    lc.setColor(QPalette::WindowText, QColor(Qt::red));
    labClase->setPalette(lc);
    QPalette lista = Capas_Lista->palette();
    lista.setColor(QPalette::Base, Qt::white);
    Capas_Lista->setPalette(lista);
}

bool F_qlm::eventFilter(QObject* o, QEvent* e) {
    // Icons shown or hidden in the top-right frame change the width it needs: once the event loop
    // is free the window is laid out again, so the frame grows to the left instead of cutting the
    // lists beside the icons.
    if (o == FraBot && e->type() == QEvent::LayoutRequest && !frabot_ajuste_) {
        frabot_ajuste_ = true;
        QTimer::singleShot(0, this, [this] {
            frabot_ajuste_ = false;
            if (FraBot && FraBot->sizeHint().width() != FraBot->width()) Form_Resize();
        });
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        for (const Panel_Ayuda& a : Paneles_Ayudas) {
            const QString clave = QString::fromUtf8(a.clave);
            if (o != Paneles[clave]) continue;
            if (e->type() == QEvent::MouseButtonDblClick) {
                if (clave == u"Reja") Ejecuta_Orden(QString(Cod::Reja_intervalo));
            } else {
                Panel_Aviso_Pulsado(clave);
            }
            Paneles_Ayudas_Refleja();
            Iconos_Fijos_Marca();
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonDblClick && (o == labArbol || o == labCapas_ || o == labEnti_)) {
        const int marco = o == labArbol ? 0 : o == labCapas_ ? 1 : 2;
        Panel.Arbol_Ajusta(marco, W.Ver_Flags.Puntos_Ver() != 0 && W.NPuntos != 0, Shell.Modo_Panel);
        Paneles_Aplica();
        return true;
    }
    // A click on a status label hides the hover information at once.
    if (e->type() == QEvent::MouseButtonRelease && std::find(std::begin(LabXYZ), std::end(LabXYZ), o) != std::end(LabXYZ)) {
        FraInf_Oculta();
        Interaccion_Refresca();
    }
    if (o == CooBarH1 && e->type() == QEvent::MouseMove) Menus_V->CooBarH1_MouseMove();
    // The pointer over the tree section or the status area takes the tip card and the hover
    // information away.
    if (e->type() == QEvent::MouseMove && (o == FraArbol || o == coolStatus) &&
        (Tarjeta.Visible || Info.Visible || (timerInf && timerInf->isActive()))) {
        Tarjeta.Visible = false;
        Informacion_Oculta();
        Interaccion_Refresca();
    }
    // The side panel's tabs and fold buttons under the pointer.
    if ((e->type() == QEvent::Enter || e->type() == QEvent::Leave) && o->objectName().startsWith(u"IcoM1_")) {
        if (e->type() == QEvent::Enter) IcoM1_Dentro();
        else IcoM1_Fuera(o->objectName().mid(6).toInt());
    }
    // The corner picture acts as a click on the first tab of the menu.
    if (o == Image3 && e->type() == QEvent::MouseButtonRelease) {
        Menus_V->Menu011_Clic(1, 30);
        return true;
    }
    if (o == CooBarH1 && e->type() == QEvent::Wheel) {
        emit Menu011->Rueda(static_cast<QWheelEvent*>(e)->angleDelta().y() > 0 ? -1 : 1);
        return true;
    }
    // The pointer over the window's other areas closes an open drop-down.
    if (e->type() == QEvent::MouseMove && (o == CooBarV1 || o == fraLateral || o == coolStatus) &&
        Menus.Menu_Cerrado == 0)
        Menus_V->QuitaMenu();
    if (o == draw && e->type() == QEvent::MouseMove) Menus.Raton_Sobre_Menu = 0;
    if (o == draw && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        // Space on the drawing area: the relative-coordinate prefix and the polar boxes.
        if (!TxtDist->isVisible()) Shell.Espacio_Paso = 0;
        if (Shell.Espacio_Paso == 2 && TxtDist->isVisible()) {
            TxtDist->setFocus();
            Shell.Espacio_Paso = 3;
        } else if (Shell.Espacio_Paso == 3 && txtAng->isVisible()) {
            txtAng->setFocus();
            Shell.Espacio_Paso = 1;
        } else if (txtSts->isVisible()) {
            txtSts->setText(Espacio_Texto(txtSts->text()));
            txtSts->setFocus();
            txtSts->end(false);
            if (txtSts->text().isEmpty() && TxtDist->isVisible()) {
                TxtDist->setFocus();
                Shell.Espacio_Paso = 2;
            }
        }
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

bool F_qlm::Form_QueryUnload(int razon) { return Cierre_Consulta(razon); }

} // namespace qlm
