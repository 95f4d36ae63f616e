/*
 * Checks that applyApplicationIdentity sets the organisation name, application name and version
 * that QCoreApplication then reports, each compared with a fixed string.
 */
#include "app/app_identity.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(ApplicationIdentity, NamesTheOrganisationApplicationAndVersion)
{
    tarvena_app::applyApplicationIdentity();
    EXPECT_EQ(QCoreApplication::organizationName().toStdString(), "Gravitane");
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Gravitane");
    EXPECT_EQ(QCoreApplication::applicationVersion().toStdString(), "0.1.0");
}
