# What `cmake --install` puts under the prefix: the game in games/ (where
# Debian keeps games' programs), its data where the game looks for an
# installed copy, and what the desktop needs to list it: a menu entry, the
# icon in the hicolor theme, AppStream metadata and a manual page.
set(VERDELUNE_INSTALL_GAMESDIR games CACHE STRING "Where the game's executable goes, under the prefix")
set(packaging ${CMAKE_CURRENT_LIST_DIR})

if(TARGET verdelune)
  install(TARGETS verdelune RUNTIME DESTINATION ${VERDELUNE_INSTALL_GAMESDIR})
endif()
# The trailing slash installs the folder's contents, so the data lands exactly
# in the folder compiled into the game.
install(DIRECTORY ${VERDELUNE_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/verdelune/data)

install(FILES ${packaging}/org.verdelune.Verdelune.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/org.verdelune.Verdelune.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VERDELUNE_ICON_SIZES})
  install(FILES ${VERDELUNE_ICON_DIR}/verdelune-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME verdelune.png)
endforeach()
install(FILES ${packaging}/verdelune.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
