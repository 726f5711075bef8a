/* The same two jobs done with GMime, for comparison. */
#include <gmime/gmime.h>
#include <stdio.h>
#include <string.h>

/* data points to the caller's size_t. The kind of part is not looked at, so a nested multipart
   counts just as a leaf does. */
static void count_part(GMimeObject *parent, GMimeObject *part, gpointer data) {
  (void)parent;
  (void)part;
  ++*(size_t *)data;
}

int main(int argc, char **argv) {
  if (argc < 3) return 2;
  g_mime_init();
  GMimeStream *stream = g_mime_stream_file_open(argv[2], "rb", NULL);
  if (stream == NULL) return 1;
  GMimeParser *parser = g_mime_parser_new_with_stream(stream);
  GMimeMessage *message = g_mime_parser_construct_message(parser, NULL);
  if (message == NULL) return 1;
  if (strcmp(argv[1], "split") == 0) {
    size_t count = 0;
    g_mime_message_foreach(message, count_part, &count);
    printf("%zu parts\n", count);
  } else if (strcmp(argv[1], "base64") == 0 && argc == 4) {
    GMimeObject *body = g_mime_message_get_mime_part(message);
    GMimeDataWrapper *content = g_mime_part_get_content(GMIME_PART(body));
    GMimeStream *out = g_mime_stream_file_open(argv[3], "wb", NULL);
    /* Writing through the data wrapper undoes the transfer encoding, so the output holds the
       decoded bytes rather than the base64 text. */
    if (out == NULL || g_mime_data_wrapper_write_to_stream(content, out) < 0) return 1;
    g_mime_stream_flush(out);
    g_object_unref(out);
  }
  /* body and content are borrowed from the message and get no unref of their own; they must not be
     used after this. */
  g_object_unref(message);
  g_object_unref(parser);
  g_object_unref(stream);
  return 0;
}
