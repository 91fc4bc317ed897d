# Copies SRC to DST only when DST does not exist yet: a user's saved file is never overwritten.
if(NOT EXISTS "${DST}" AND EXISTS "${SRC}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
