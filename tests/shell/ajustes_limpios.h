// Shell tests start from an empty settings store (a first run).
#pragma once

#include "platform/ajustes.h"

#include <QFile>
#include <gtest/gtest.h>

class Ajustes_Limpios : public testing::Test {
protected:
    void SetUp() override {
        qlm::Ajustes_Reabre();  // what an earlier test left pending is written first
        QFile::remove(qlm::Ajustes_Fichero());
    }
};
