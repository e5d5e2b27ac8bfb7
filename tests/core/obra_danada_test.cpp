// A valid work damaged the ways a disk, a network or a careless copy damage it: cut short, a
// byte flipped, a count or a length blown up, a block of bytes pushed in. Every damaged copy
// either opens as a whole, consistent work or gives one clear message and leaves the open work,
// its caption and the recent list exactly as they were.
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "work/ficheros_recientes.h"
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
