// The properties panel (`uP`) floating over the drawing: the selected points, the selected
// polylines, or both ("Todo"), one tab each, with "*VARIOS*" where the items differ; steppers
// walk through single points, polylines and vertices; names, coordinates, codes and layers are
// edited in place ("@" before a value adds it to coordinates and appends it to names of several
// points). It writes into the working arrays and tells the main window through its signals.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

namespace qlm {

inline const QString Varios = QStringLiteral("*VARIOS*");

class uP : public QWidget {
    Q_OBJECT
public:
    explicit uP(QWidget* padre);

    void CargaBarra();
    void descargaBarra();
    void Mostrar();
    void Rellena_Pol();
    void Mira_Pol();
    void Rellena_Pun(int32_t lugar);
    void Pun_Llena(int32_t p);
    void Capa_Pol(int32_t pol);
    void Rellena_Todo();
    void Limpia();
    void REcorrer1(int16_t conserva);

    // Applies a field's text to the drawing (field numbers as the panel numbers them).
    void Haz(int campo);
    // A step of stepper i (0 polylines, 1 vertices, 2 points) to a position.
    void Paso(int stepper, int posicion);
    // The tab of kind k (0 points, 1 polylines, 3 "Todo").
    void Pestana(int k);
    // Contracts (true) or expands the panel.
    void Contrae(bool contraido);

    // Controls, by the numbers the panel gives them.
    std::map<int, QLineEdit*> Text1;
    QComboBox *ComEnt = nullptr, *ComboP1 = nullptr, *ComboP = nullptr, *CombT = nullptr, *CombTc = nullptr;
    QComboBox* Combo1[4] = {};
    QScrollBar* HScroll1[3] = {};
    QLabel* Label4 = nullptr;
    QWidget* Marcos[4] = {};               // tab frames 0, 1, 3
    int Tipo_Actual = -1;                  // the current kind (-1 none)
    bool Contraido = false;
    double Alto_Desplegado = 5890;         // twips
    int32_t Poli_Actual = 0, Poli_Orden = 0;
    int16_t Rellenando = 0;

signals:
    void Puntito(int32_t punto);
    void Polilin(int32_t pol);
    void Redibuja();
    void Captura();
    void Etiqueta(int imagen, const QString& titulo, const QString& orden, const QString& ayuda);
    void Mueve(int boton, int mayusculas, double x, double y);
    void MouseDown(int boton, int mayusculas, double x, double y);
    void Graba(int boton, int mayusculas, double x, double y);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* campo(int i) const;
    void pon(int campo, const QString& texto);
    void color_caja(QComboBox* c, int32_t rgb, const QString& texto = QString());
    void capa_elegida(QComboBox* caja);
    QString titulo_de(int campo) const;
    void pide(int campo, const QString& inicial);
    std::map<int, QString> mostrado_;      // the text each field got from the last fill or step
    QToolButton* botones_[4] = {};
};

} // namespace qlm
