// A valid work damaged the ways a disk, a network or a careless copy damage it: cut short, a
// byte flipped, a count or a length blown up, a block of bytes pushed in. Every damaged copy
// either opens as a whole, consistent work or gives one clear message and leaves the open work,
// its caption and the recent list exactly as they were.
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "work/ficheros_recientes.h"
#include "work/anade_quiloma_sel.h"
#include "model/fichero_anadir.h"
#include "prueba_obra.h"
#include "prueba_util.h"
#include "qlm_rutas.h"

#include <cstring>
#include <functional>

using namespace qlm;

namespace {

class Obra_Danada : public prueba::Con_Carpeta {
protected:
    // The work open before each damaged copy is tried.
    void obra_abierta() {
        Estado_Reiniciar();
        prueba::Obra({"PLANTA"});
        Punto_crea(QStringLiteral("1"), 5, 5, 5, QStringLiteral("BASE"), 0);
        Quiloma_Haz();
        Titulo_Pon_Ruta(QStringLiteral("/obras/abierta.top"));
        antes = Doc;
        reciente = Fichero_Reciente(1);
    }

    // Tries one damaged copy; `que` names it in a failure.
    void prueba_copia(const QByteArray& bytes, const std::string& que) {
        const QString r = ruta(QStringLiteral("danada.top"));
        QFile::remove(r);
        prueba::Escribe_Bytes(r, bytes);
        prueba::Guion().mostrados.clear();
        if (Fichero_Carga(r, 0) == -1) {
            ++abiertas;
            // Opened: a whole work that writes and reads back as it is (compared as bytes: a
            // damaged number may be a NaN, unequal to itself).
            QByteArray b, otra;
            QString error;
            ASSERT_TRUE(Top_Escribe(Doc, b, error)) << que << ": " << error.toStdString();
            const Top_Lectura l = Top_Lee(b.constData(), b.size());
            ASSERT_TRUE(l.ok) << que;
            ASSERT_TRUE(Top_Escribe(l.documento, otra, error));
            ASSERT_EQ(otra, b) << que;
            obra_abierta();
            return;
        }
        ++rechazadas;
        ASSERT_EQ(prueba::Guion().mostrados.size(), 1u) << que;
        const QString texto = prueba::Guion().mostrados[0].texto;
        ASSERT_TRUE(texto.startsWith(QStringLiteral("Fichero dañado: ")) ||
                    texto.startsWith(QStringLiteral("Fichero no valido ")) ||
                    texto.startsWith(QStringLiteral("Versión de fichero no admitida")) ||
                    texto == QStringLiteral("Fichero vacío "))
            << que << ": " << texto.toStdString();
        ASSERT_TRUE(Doc == antes) << que;
        ASSERT_EQ(W.NPuntos, 1) << que;
        ASSERT_EQ(W.PtoCod[1], QStringLiteral("BASE")) << que;
        ASSERT_EQ(Fichero_Estado.Ruta, QStringLiteral("/obras/abierta.top")) << que;
        ASSERT_EQ(Fichero_Reciente(1), reciente) << que;
    }

    // Every kind of damage at every `paso`-th offset.
    void dana(const QByteArray& buena, const char* nombre, int paso) {
        const std::string n = nombre;
        for (qsizetype i = 0; i < buena.size(); i += paso) {
            prueba_copia(buena.left(i), n + " cortada en " + std::to_string(i));
            if (HasFatalFailure()) return;
        }
        for (qsizetype i = 0; i < buena.size(); i += paso) {
            QByteArray x = buena;
            x[i] = char(x[i] ^ 0xFF);
            prueba_copia(x, n + " volteada en " + std::to_string(i));
            if (HasFatalFailure()) return;
            x = buena;
            const int32_t enorme = 0x7FFFFFFF;
            std::memcpy(x.data() + i, &enorme, size_t(std::min<qsizetype>(4, x.size() - i)));
            prueba_copia(x, n + " hinchada en " + std::to_string(i));
            if (HasFatalFailure()) return;
            if (i % 61 == 0) {
                x = buena;
                x.insert(i, QByteArray(4096, char(0xFF)));
                prueba_copia(x, n + " con bytes metidos en " + std::to_string(i));
                if (HasFatalFailure()) return;
            }
        }
    }

    Documento antes;
    QString reciente;
    int abiertas = 0, rechazadas = 0;
};

} // namespace

// Both outcomes are met in each: the damage reaches the data as well as the structure.
TEST_F(Obra_Danada, ObraPequenaDeCadaRegistro) {
    obra_abierta();
    dana(prueba::Lee_Bytes(QStringLiteral(QLM_TEST_DATA "/minimo.top")), "minimo.top", 1);
    EXPECT_GT(abiertas, 100);
    EXPECT_GT(rechazadas, 1000);
}

TEST_F(Obra_Danada, ObraAntigua) {
    obra_abierta();
    dana(prueba::Lee_Bytes(QStringLiteral(QLM_TEST_DATA "/antiguo_120.top")), "antiguo_120.top", 1);
    EXPECT_GT(abiertas, 10);
    EXPECT_GT(rechazadas, 500);
}

TEST_F(Obra_Danada, Ejemplo) {
    obra_abierta();
    dana(prueba::Lee_Bytes(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top")), "Levantamiento.top", 5);
    EXPECT_GT(abiertas, 100);
    EXPECT_GT(rechazadas, 500);
}

// A work whose header counts points it holds no data for (a copy damaged so that its arrays no
// longer match its counts, as one of 22,000,000 points holding a single array): the opener and
// every reader that appends from a work give the damaged-file message and leave the open work as
// it was, where the opener once showed an empty drawing without a word.
TEST_F(Obra_Danada, CuentasSinSusDatosDicenQueEstaDanada) {
    prueba::Obra({"PLANTA"});
    for (int i = 1; i <= 3; ++i) Punto_crea(QString::number(i), 10 * i, 20 * i, i, QString(), 0);
    Quiloma_Haz();
    QByteArray b;
    QString error;
    ASSERT_TRUE(Top_Escribe(Doc, b, error));
    // NPuntos of drawing 1: the 3 before the point numbers' table of at least 4.
    qsizetype o = 33 + 592;
    auto en = [&b](qsizetype k) {
        int32_t v;
        std::memcpy(&v, b.constData() + k, 4);
        return v;
    };
    while (o + 14 <= b.size() && !(en(o) == 3 && b[o + 4] == 1 && b[o + 5] == 0 && en(o + 6) >= 4 && en(o + 10) == 0)) ++o;
    ASSERT_LT(o + 14, b.size());
    const int32_t enorme = 22000000;
    std::memcpy(b.data() + o, &enorme, 4);
    const QString r = ruta(QStringLiteral("danada.top"));
    prueba::Escribe_Bytes(r, b);

    const std::pair<const char*, std::function<void()>> lectores[] = {
        {"open", [&] { EXPECT_EQ(Fichero_Carga(r, 0), 0); }},
        {"append one drawing", [&] {
             prueba::Guion().ficheros.push_back(r);
             Fichero_Anadir();
         }},
        {"append all", [&] { Anade_Quiloma_Todo(r, 0); }},
        {"append all silently", [&] {
             QString s = r;
             Anade_Quiloma_S(s);
             EXPECT_EQ(s, r);
         }},
        {"import drawings", [&] {
             QString s = r;
             Anade_Quiloma_Sel(s, QStringLiteral("T"), -1);
         }},
    };
    for (const auto& [que, lee] : lectores) {
        SCOPED_TRACE(que);
        obra_abierta();
        prueba::Guion().mostrados.clear();
        lee();
        const QStringList textos = prueba::Guion().Textos();
        ASSERT_EQ(textos.size(), 1) << textos.join(u'|').toStdString();
        EXPECT_TRUE(textos[0].startsWith(QStringLiteral("Fichero dañado: faltan datos: 22000000 puntos")))
            << textos[0].toStdString();
        EXPECT_TRUE(Doc == antes);
        EXPECT_EQ(W.NPuntos, 1);
        EXPECT_EQ(Fichero_Estado.Ruta, QStringLiteral("/obras/abierta.top"));
    }
}
