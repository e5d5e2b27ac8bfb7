// Sheet formats inserted as blocks with their title block, the title-block attributes and the
// formats' names and recommended scales.
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "core/dibujo_datos1.h"
#include "model/bloques_insertar.h"
#include "model/cajetin.h"
#include "model/formatos.h"
#include "textos/obra_textos.h"
#include "view/gdi.h"
#include "core/estado.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A plan of two points 100 m apart in X, two drawings so that blocks are drawn.
void obra_plano() {
    Obra_Textos();
    Doc.Dibujos[1].Nombre = QStringLiteral("Planta");
    Punto_crea(QStringLiteral("1"), 0, 0, 0, QString(), 1);
    Punto_crea(QStringLiteral("2"), 100, 50, 0, QString(), 1);
}

int32_t dibujos_propios() {
    int32_t n = 0;
    for (int32_t d = 1; d <= Doc.NDibujos; ++d) n += Doc.Dibujos[d].Tipo != tipos::Datos1;
    return n;
}

// Answers of the format dialog: A3 (the fourth of the library A0 .. A4), scale 1/500, no turn.
void elige_a3_500() { Responde({{1, QStringLiteral("4")}, {2, QStringLiteral("16")}, {3, QStringLiteral("0")}}); }

// The field of a form with that label.
const Campo_Propiedad& campo_de(const Formulario_Propiedades& f, const QString& etiqueta) {
    for (const auto& c : f.campos)
        if (c.etiqueta == etiqueta) return c;
    static const Campo_Propiedad ninguno;
    return ninguno;
}

} // namespace

TEST(Bloque_Formato, DosFormatosA3AEscala500) {
    obra_plano();
    for (int vez = 1; vez <= 2; ++vez) {
        elige_a3_500();
        Responde({{1, QStringLiteral("Camino de la Sierra")}});
        Ejecuta_Orden(QStringLiteral("9254"));
        const auto& f = Guion().formularios;
        const auto& dialogo = f[f.size() - 2];
        EXPECT_EQ(dialogo.titulo, QStringLiteral("Insertar Bloque Predefinido:"));
        EXPECT_EQ(dialogo.campos[0].elementos.size(), 5);
        EXPECT_EQ(dialogo.campos[3].valor, QStringLiteral("PLANTA"));     // the prefix proposed
        EXPECT_EQ(dialogo.campos.back().etiqueta, QStringLiteral("Formato A4"));
        if (vez == 1) EXPECT_EQ(campo_de(dialogo, QStringLiteral("Formato A3")).valor, QStringLiteral("1 / 300"));  // 110 m on 390 mm
        EXPECT_EQ(f.back().titulo, QStringLiteral("Atributos Cajetin:"));
        EXPECT_EQ(f.back().campos[7].valor, QStringLiteral("1/500"));
        ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("InsertaBloque"));
        // The first far off, at survey coordinates: the block extents painted with it are still
        // about when the second format comes, and must not reach that format's extents.
        if (vez == 1) Clic(431800, 4472500);
        else Clic(20, 30);
        EXPECT_EQ(Doc.Dibujo_Actual, 1);
    }
    // Named after prefix, paper and scale, numbered; their codes scale them by 0.5.
    const int32_t n = Doc.NDibujos;
    EXPECT_EQ(Doc.Dibujos[n - 1].Nombre, QStringLiteral("*PLANTA_A3_E500_1"));
    EXPECT_EQ(Doc.Dibujos[n].Nombre, QStringLiteral("*PLANTA_A3_E500_2"));
    EXPECT_EQ(Doc.Dibujos[n].Tipo, tipos::Bloque);
    // Its extents, which give the printed sheet's width, span the whole paper, not its texts.
    const auto& v = Doc.Dibujos[n].Visualizacion.Vista_Estado;
    EXPECT_EQ(v.XMin, 0);
    EXPECT_EQ(v.XMax, 420);
    EXPECT_EQ(v.YMin, 0);
    EXPECT_EQ(v.YMax, 297);
    EXPECT_EQ(W.PtoCod[3], QStringLiteral("***PLANTA_A3_E500_1/0.50"));
    EXPECT_EQ(W.PtoCod[4], QStringLiteral("***PLANTA_A3_E500_2/0.50"));
    // The title block of the format: the title and the scale in their slots.
    const auto& t = Doc.Dibujos[n].Textos.Texto_Datos;
    EXPECT_EQ(t[19].Texto, QStringLiteral("Camino de la Sierra"));
    EXPECT_EQ(t[13].Texto, QStringLiteral("1/500"));
    EXPECT_EQ(t[36].Texto, QStringLiteral("-"));                  // an empty attribute reads "-"
    // The north arrow is on by default, the grid off.
    for (int32_t c = 1; c <= Doc.Dibujos[n].Capas.NCapas; ++c) {
        const auto& k = Doc.Dibujos[n].Capas.Capa_Datos[c];
        if (k.Nombre == u"NORTE") EXPECT_EQ(k.Activa, -1);
        if (k.Nombre == u"Cuadricula") EXPECT_EQ(k.Activa, 0);
    }
}

TEST(Bloque_Formato, CanceladoOEnUnBloqueNoQuedaNada) {
    obra_plano();
    elige_a3_500();
    Cancela();                                                    // the title block
    Ejecuta_Orden(QStringLiteral("9254"));
    EXPECT_EQ(dibujos_propios(), 1);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    // In a block drawing the format dialog refuses before anything is appended.
    Doc.Dibujos[1].Tipo = tipos::Bloque;
    Ejecuta_Orden(QStringLiteral("9254"));
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("No puedes insertar un bloque dentro de otro"));
    EXPECT_EQ(dibujos_propios(), 1);
}

TEST(Cajetin, AtributosDeLaObraYDelRegistro) {
    Obra_Textos();
    Responde({{1, QStringLiteral("Obra 1")}, {13, QString()}});
    QString escala = QStringLiteral("250");
    Ejecuta_Orden(QStringLiteral("9259"));
    const auto& f = Guion().formularios.back();
    ASSERT_EQ(f.campos.size(), 17u);
    EXPECT_EQ(f.campos[0].valor, QStringLiteral("Titulo 1"));     // the first default
    EXPECT_EQ(f.campos[7].valor, QStringLiteral("1/"));           // no scale given
    EXPECT_FALSE(f.campos[9].valor.isEmpty());                    // today's date
    Dibujo_DATOS1(QString());
    const auto& t = Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos.Texto_Datos;
    EXPECT_EQ(t[50].Capa, 17);
    EXPECT_EQ(t[51].Texto, QStringLiteral("Obra 1"));
    EXPECT_EQ(t[63].Texto, QStringLiteral("-"));
    EXPECT_EQ(Ajuste("Cajetin", "Texto 1"), QStringLiteral("Obra 1"));
    // The reduced dialog shows 13 fields; cancelled, the scale comes back empty.
    Cancela();
    Propiedades_Cajetin(escala, -1);
    EXPECT_EQ(Guion().formularios.back().campos.size(), 13u);
    EXPECT_EQ(Guion().formularios.back().campos[0].valor, QStringLiteral("Obra 1"));  // the work's own
    EXPECT_TRUE(escala.isEmpty());
    // A format of too few texts is refused.
    Formato_Atributos(QStringLiteral("500"));
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("El Bloque con Formato Dim elegido no es el original, reinstala Quiloma."));
}

// A value wider than its cell is wrapped onto the lines the cell holds, written smaller only down
// to a capital of 1.8 mm, and what still does not fit ends with "…"; a value that fits keeps the
// format's place and height. On A4 the project's cell is the left half of the upper band, from x
// 20 to 153.5 and y 22 to 34; its title's two values share it.
TEST(Cajetin, UnValorLargoSeParteEnSuCelda) {
    const QString frase = QStringLiteral("Acondicionamiento de la carretera de acceso al polígono industrial Norte ");
    struct Caso {
        int letras;
        bool entero;       // every word is written
    } casos[] = {{8, true}, {90, true}, {150, true}, {700, false}};
    for (const Caso& c : casos) {
        obra_plano();
        Dibujo_DATOS1(QString());
        auto& almacen = Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos.Texto_Datos;
        if (almacen.Limite_Superior() < 67) almacen.Redim_Preserve(67);
        almacen[50].Capa = 17;
        const QString valor = frase.repeated(10).left(c.letras).trimmed();
        almacen[51].Texto = valor;
        almacen[52].Texto = QStringLiteral("Fase 2");
        ASSERT_TRUE(Plano_Formato_Inserta(QStringLiteral("*_A4_E1000_1"), QStringLiteral("A4"), QStringLiteral("1000")));
        int32_t f = Doc.NDibujos;
        while (f > 1 && Doc.Dibujos[f].Tipo == tipos::Datos1) --f;
        // Written twice, as the sheets of profiles do: the same texts.
        const Conjunto_Textos una = Doc.Dibujos[f].Textos;
        Formato_Atributos(QStringLiteral("1000"));
        const Conjunto_Textos& t = Doc.Dibujos[f].Textos;
        EXPECT_TRUE(t == una) << c.letras;
        const auto& capas = Doc.Dibujos[f].Capas;
        // The lines of the cell, top first: the title's, then its second value's.
        std::vector<Texto_Datos> lineas{t.Texto_Datos[Cajetin_Ranura_Formato(1)]};
        for (int32_t i = 37; i <= t.NTex; ++i)
            if (capas.Capa_Datos[t.Texto_Datos[i].Capa].Nombre == QStringLiteral("Cajetin Lineas")) lineas.push_back(t.Texto_Datos[i]);
        lineas.push_back(t.Texto_Datos[Cajetin_Ranura_Formato(2)]);
        QStringList escrito;
        for (size_t i = 0; i + 1 < lineas.size(); ++i) escrito << lineas[i].Texto;
        if (c.entero) EXPECT_EQ(escrito.join(u' '), valor) << c.letras;
        else EXPECT_TRUE(escrito.join(u' ').endsWith(QStringLiteral("…"))) << c.letras;
        EXPECT_EQ(lineas.back().Texto, QStringLiteral("Fase 2"));
        if (c.letras < 20) {
            EXPECT_EQ(lineas.size(), 2u);
            EXPECT_NEAR(lineas[0].Altura, 2.5, 1e-9);
        }
        for (size_t i = 0; i < lineas.size(); ++i) {
            const Texto_Datos& x = lineas[i];
            EXPECT_GE(Texto_Mayusculas_GDI(x.Altura, x.Fuente), 1.8) << c.letras;
            EXPECT_LE(x.X + Texto_Ancho_GDI(x.Texto, x.Altura, x.Fuente), 153.5) << c.letras << " " << x.Texto.toStdString();
            EXPECT_LE(x.Y + 1.28 * x.Altura, 34.0) << c.letras;
            EXPECT_GE(x.Y - 0.32 * x.Altura, 22.0) << c.letras;
            if (i > 0) EXPECT_LE(x.Y + 1.28 * x.Altura, lineas[i - 1].Y) << c.letras << " line " << i;
        }
    }
}

TEST(Formatos, NombresYEscalaRecomendada) {
    Obra_Textos();
    int32_t contador = 0;
    EXPECT_EQ(Bloque_Nombre_Formato(QString(), QStringLiteral("A3"), QStringLiteral("500"), contador),
              QStringLiteral("*_A3_E500_1"));
    Doc.Dibujos[1].Tipo = tipos::Bloque;
    Doc.Dibujos[1].Nombre = QStringLiteral("*_A3_E500_1");
    contador = 0;
    EXPECT_EQ(Bloque_Nombre_Formato(QString(), QStringLiteral("A3"), QStringLiteral("500"), contador),
              QStringLiteral("*_A3_E500_2"));
    EXPECT_EQ(contador, 2);
    ASSERT_EQ(Formato_Escalas().size(), 31);
    EXPECT_EQ(Formato_Escalas()[15], QStringLiteral("1/500"));
    // Spans of 5 m and of 17 × 0.39 m on A3 (1.1 times the extents): 15 and 20; a paper outside
    // the table leaves the scale alone.
    Obra_Textos();
    Punto_crea(QString(), 0, 0, 0, QString(), 1);
    Punto_crea(QString(), 5 / 1.1, 0, 0, QString(), 1);
    QString e;
    Formato_Papel_Elige(QStringLiteral("A3"), e);
    EXPECT_EQ(e, QStringLiteral("15"));
    W.PtoX[2] = 17 * 0.39 / 1.1;
    Formato_Papel_Elige(QStringLiteral("A3"), e);
    EXPECT_EQ(e, QStringLiteral("20"));
    Formato_Papel_Elige(QStringLiteral("Carta"), e);
    EXPECT_EQ(e, QStringLiteral("20"));
    // A span of 3 m upright is measured against the frame's 265 mm height, not its 390 mm width:
    // at 1/10 it would run 35 mm past the frame.
    W.PtoX[2] = 0;
    W.PtoY[2] = 3 / 1.1;
    Formato_Papel_Elige(QStringLiteral("A3"), e);
    EXPECT_EQ(e, QStringLiteral("15"));
}
