/*
 * Exercises the path from menu data to a running command. Menu_Etiquetas flattens a small
 * hand-built menu into Tabla_Comandos, which the tests then query by position, by code and by key.
 * Etiqueta_Ico turns step codes into prompts and picks the icon, and Iniciar starts, refuses or
 * finishes an order. Results come back through the globals Inter, Ordenes and Seleccion and
 * through by-reference arguments, so a test sets the globals it depends on before the call.
 */
#include "arnes.h"
#include "commands/comandos_tabla.h"
#include "commands/etiquetas.h"
#include "commands/iniciar.h"
#include "commands/ordenes_estado.h"
#include "work/seleccion_estado.h"
#include "work/fichero_estado.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qlm;

namespace {

Menu_Opcion opcion(const char* titulo, const char* codigo, int16_t tipo = 3, const char* tecla = "") {
    Menu_Opcion o;
    o.Texto = QString::fromUtf8(titulo);
    o.Codigo = QString::fromUtf8(codigo);
    o.Tipo = tipo;
    o.Tecla = QString::fromUtf8(tecla);
    return o;
}

Menu_Titulo menu_titulo(const char* texto) {
    Menu_Titulo t;
    t.Texto = QString::fromUtf8(texto);
    return t;
}

// Smallest menu that covers the cases of the table: a plain option with a Ctrl shortcut, a
// separator (type 7, code 0), an option with a submenu (type 4), an option with a one-letter
// shortcut, and a menu with no options. Several tests count on its exact order and codes, so a
// change here moves their expected values.
Menu_Datos menu_prueba() {
    Menu_Datos m;
    Menu_Titulo archivo = menu_titulo("Archivo");
    archivo.Opcion.push_back(opcion("Abrir", "1201", 3, "Ctrl+A"));
    archivo.Opcion.push_back(opcion("Separador", "0", 7));
    Menu_Opcion sub = opcion("Lineas", "2300", 4);
    sub.Sub.push_back({QImage(), QStringLiteral("Por 2 puntos"), QStringLiteral("2315"), QStringLiteral("L"), QStringLiteral("ayuda")});
    archivo.Opcion.push_back(sub);
    archivo.Opcion.push_back(opcion("Borrar", "1000", 3, "F"));
    m.Menu.push_back(archivo);
    m.Menu.push_back(menu_titulo("Vacio"));
    return m;
}

} // namespace

TEST(Tabla, ConstruyeEntradasEnOrdenDeMenu) {
    Menu_Etiquetas(menu_prueba());
    const auto& c = Tabla_Comandos.Comandos;
    // Two menu titles, three options and one submenu entry make 6; the separator gets no entry.
    // The assert stops the test before the loop indexes entries that may not exist.
    ASSERT_EQ(Tabla_Comandos.NComandos, 6);
    struct E { int32_t id; const char* grupo; const char* titulo; };
    // A menu title takes its position times 1000 as Id, so Archivo is 1000 and Vacio 2000. Submenu
    // entries carry the parent option's title in front of their own, under the menu's group.
    const E esperadas[] = {{1000, "", "Archivo"},        {1201, "Archivo", "Abrir"},
                           {2300, "", "Lineas"},          {2315, "Archivo", "Lineas - Por 2 puntos"},
                           {1000, "Archivo", "Borrar"},  {2000, "", "Vacio"}};
    for (int i = 0; i < 6; ++i) {
        // Entries are counted from 1, hence the shift from the zero-based expected list.
        EXPECT_EQ(c[size_t(i + 1)].Id, esperadas[i].id) << i;
        EXPECT_EQ(c[size_t(i + 1)].Grupo, QString::fromUtf8(esperadas[i].grupo)) << i;
        EXPECT_EQ(c[size_t(i + 1)].Titulo, QString::fromUtf8(esperadas[i].titulo)) << i;
    }
    // Both the Archivo title and Borrar have Id 1000; the first one in the table wins, and its
    // empty group leaves the bare separator in front.
    EXPECT_EQ(Etiqueta_Nombre(QStringLiteral("1000")), QStringLiteral(" - Archivo"));
    EXPECT_EQ(Etiqueta_Nombre(QStringLiteral("2315")), QStringLiteral("Archivo - Lineas - Por 2 puntos"));
    // A code absent from the table gives this marker instead of an empty text.
    EXPECT_EQ(Etiqueta_Nombre(QStringLiteral("9999")), QStringLiteral(" <>"));
}

TEST(Tabla, SinLimiteYSinRestosAlReconstruir) {
    Menu_Datos grande;
    Menu_Titulo m = menu_titulo("M");
    // Repeated codes are not merged: 720 equal options plus the menu title give 721 entries.
    for (int i = 0; i < 720; ++i) m.Opcion.push_back(opcion("x", "3000"));
    grande.Menu.push_back(m);
    Menu_Etiquetas(grande);
    EXPECT_EQ(Tabla_Comandos.NComandos, 721);
    // Entry 1 has Id 1000 in both menus, while entry 2 goes from 3000 to 1201, so one flag must
    // survive the rebuild and the other must be cleared.
    Tabla_Comandos.Comandos[1].En_Barra_H = -1;
    Tabla_Comandos.Comandos[2].En_Barra_V = -1;
    Menu_Etiquetas(menu_prueba());
    EXPECT_EQ(Tabla_Comandos.NComandos, 6);
    EXPECT_EQ(Tabla_Comandos.Comandos[1].En_Barra_H, -1); // same place, same number: the bar flag stays
    EXPECT_EQ(Tabla_Comandos.Comandos[2].En_Barra_V, 0);  // another command there now
    EXPECT_TRUE(prueba::Guion().informes.empty());
}

TEST(Tabla, CodigoComoNumero) {
    struct C { const char* t; int32_t n; };
    // Leading blanks are skipped and reading stops at the first character that is not part of a
    // number; text with no number gives 0. Halves round to the even neighbour, so 2.5 gives 2 but
    // 3.5 gives 4.
    for (const C& c : {C{"2315", 2315}, C{"", 0}, C{"abc", 0}, C{" 12x", 12}, C{"2.5", 2}, C{"3.5", 4}, C{"-7", -7}})
        EXPECT_EQ(Codigo_Numero(QString::fromUtf8(c.t)), c.n) << c.t;
}

TEST(Tabla, TeclasDeLosMenus) {
    prueba::Vista_Fija();
    Menu_Etiquetas(menu_prueba());
    // 65 is the letter A, which with Ctrl matches the "Ctrl+A" of Abrir and returns its code; a
    // key without a match returns "0".
    EXPECT_EQ(Teclas_Nombres(65, 2), QStringLiteral("1201"));
    EXPECT_EQ(Teclas_Nombres(17, 2), QStringLiteral("0"));
    EXPECT_EQ(Teclas_Nombres(98, 2), QStringLiteral("0"));
    // A one-character shortcut takes its key before the fixed keys.
    int k = 70;
    Teclas_rapidas(k);
    // 70 is F, the shortcut of Borrar. The key is set to zero once used, so the caller does not
    // handle it again.
    EXPECT_EQ(k, 0);
    EXPECT_EQ(Ordenes.Orden_Ultima, QStringLiteral("1000"));
    k = 76;
    Teclas_rapidas(k);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Linea 2P"));
}

// The first text is both input and output: a known step code comes back as a prompt, and other
// text, such as "sel" in lower case, passes unchanged. With steps "1" and "2" it returns the
// second prompt, while Informa_Texto keeps the first, padded with five spaces.
TEST(Etiquetas, PasosAPreguntas) {
    struct Caso {
        const char *p1, *p2, *resultado, *informa, *segundo;
        bool caja;
    };
    const Caso casos[] = {
        {"1", "2", "Indica el segundo punto...", "Indica el primer punto...     ", "Indica el segundo punto...", true},
        {"P1", "", "Señala una polilínea...", "Señala una polilínea...     ", "Indica el segundo punto...", false},
        {"Texto listo", "xx", "Texto listo", "Texto listo     ", "Texto listo", false},
        {"sel", "", "sel", "sel     ", "Indica el segundo punto...", false},
        {"1S", "2S", "Indica el siguiente punto...", "Indica un punto...     ", "Indica el siguiente punto...", true},
    };
    for (const Caso& c : casos) {
        // Starts each case from default state, so that values left by the previous case cannot
        // satisfy the checks.
        Inter = Interaccion_Datos{};
        QString p1 = QString::fromUtf8(c.p1), p2 = QString::fromUtf8(c.p2);
        Etiqueta_Ico(2315, p1, p2);
        EXPECT_EQ(p1, QString::fromUtf8(c.resultado)) << c.p1;
        EXPECT_EQ(p2, QString::fromUtf8(c.p2));
        EXPECT_EQ(Inter.Informa_Texto, QString::fromUtf8(c.informa)) << c.p1;
        EXPECT_EQ(Inter.Texto_Segundo_Punto, QString::fromUtf8(c.segundo)) << c.p1;
        EXPECT_EQ(Inter.Sts_Visible, c.caja) << c.p1;
    }
    EXPECT_TRUE(prueba::Guion().informes.empty());
}

// While the current order is Pto_4, the step codes stay as they are and the second prompt is not
// overwritten.
TEST(Etiquetas, PasosDeLaFotoNoCambianLasPreguntas) {
    Inter.Orden_Actual = QStringLiteral("Pto_4");
    Inter.Texto_Segundo_Punto = QStringLiteral("antes");
    QString p1 = QStringLiteral("1"), p2 = QStringLiteral("2");
    Etiqueta_Ico(2315, p1, p2);
    EXPECT_EQ(p1, QStringLiteral("1"));
    EXPECT_EQ(Inter.Texto_Segundo_Punto, QStringLiteral("antes"));
}

// A code with no icon of its own falls back to that of 1000; the second argument chooses between
// the plain name (-1) and the one ending in p (0).
TEST(Etiquetas, IconoPreferidoYRespaldo) {
    const QString gif = Carpeta_Programa() + QStringLiteral("/Gif/");
    EXPECT_EQ(Comando_Gif(QStringLiteral("987654"), -1), gif + QStringLiteral("1000.gif"));
    EXPECT_EQ(Comando_Gif(QStringLiteral("987654"), 0), gif + QStringLiteral("1000p.gif"));
}

// The icon of a starting command follows the files of the icon folder: one put there or taken
// away between two starts is seen at the next.
TEST(Etiquetas, ElIconoSigueALaCarpeta) {
    Menu_Etiquetas(menu_prueba());
    const QString gif = Carpeta_Programa() + QStringLiteral("/Gif");
    const QString ruta = gif + QStringLiteral("/2315.gif");
    auto icono = [] {
        QString p1, p2;
        Etiqueta_Ico(2315, p1, p2);
        return Inter.Icono_Ruta;
    };
    EXPECT_TRUE(icono().isEmpty());
    ASSERT_TRUE(QDir().mkpath(gif));
    EXPECT_TRUE(icono().isEmpty());
    {
        // The inner block closes the file before the icon is looked up and later removed.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(icono(), ruta);
    // Asking again with the folder unchanged must give the same path.
    EXPECT_EQ(icono(), ruta);
    ASSERT_TRUE(QFile::remove(ruta));
    EXPECT_TRUE(icono().isEmpty());
    QDir(gif).removeRecursively();
    EXPECT_TRUE(icono().isEmpty());
}

// With nothing selected the start is refused: cancela becomes -1, and the order already running
// keeps its name.
TEST(Iniciar, SeleccionVaciaEntraEnModoSeleccion) {
    Ordenes.Orden_Ultima = QStringLiteral("3011");
    Inter.Orden_Actual = QStringLiteral("Previa");
    int16_t cancela = 0;
    Iniciar(QStringLiteral("SEL"), QStringLiteral("Nueva"), QStringLiteral("SEL"), cancela, 0, QString(), QString());
    EXPECT_EQ(cancela, -1);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Previa"));
    EXPECT_TRUE(prueba::Guion().mostrados.empty());
}

TEST(Iniciar, RecogidaVaciaNoTerminaLaOrdenPrevia) {
    Ordenes.Orden_Ultima = QStringLiteral("2315");
    Inter.Pto1_Pendiente = -1;
    int16_t cancela = 0;
    // An empty third argument changes the order's name but leaves the pending first point and the
    // hidden prompt alone; the later call with "pun" clears the one and shows the other.
    Iniciar(QString(), QStringLiteral("Nueva"), QString(), cancela, 0, QString(), QString());
    EXPECT_EQ(cancela, 0);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Nueva"));
    EXPECT_EQ(Inter.Pto1_Pendiente, -1);
    EXPECT_FALSE(Inter.Informa_Visible);
    Iniciar(QString(), QStringLiteral("Otra"), QStringLiteral("pun"), cancela, 0, QString(), QString());
    EXPECT_EQ(Inter.Pto1_Pendiente, 0);
    EXPECT_TRUE(Inter.Informa_Visible);
    EXPECT_EQ(Inter.Puntero, 1) << "the point pick's arrow follows the prompt's pointer";
}

// An order code that is not a number raises an error inside Iniciar, which is reported once and
// turned into a cancelled start.
TEST(Iniciar, UnErrorCancelaElArranque) {
    Ordenes.Orden_Ultima = QStringLiteral("abc");
    int16_t cancela = 0;
    Iniciar(QString(), QStringLiteral("Nueva"), QString(), cancela, 0, QStringLiteral("1"), QString());
    EXPECT_EQ(cancela, -1);
    ASSERT_EQ(prueba::Guion().informes.size(), 1u);
    EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith(QStringLiteral("Iniciar 2   - Error nº 13")));
}

TEST(Iniciar, PolilineasSeleccionadasSeAplicanAlMomento) {
    Ordenes.Orden_Ultima = QStringLiteral("2221");
    Seleccion.NSelPol = 2;
    Inter.Orden_Actual = QStringLiteral("Previa");
    int16_t cancela = 0;
    // With two polylines already selected and -1 as the fifth argument, the order runs and ends
    // within the call, so no order is left current although cancela stays 0.
    Iniciar(QString(), QStringLiteral("Nueva"), QStringLiteral("POL"), cancela, -1, QString(), QString());
    EXPECT_EQ(cancela, 0);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty()); // ended at once, selection kept
    EXPECT_EQ(Seleccion.NSelPol, 2);
}
