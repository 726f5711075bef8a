/* GMime on the converter benchmark's input: parse every file of a folder and decode every part to a file. */
#include <dirent.h>
#include <gmime/gmime.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *target;
/* Borrowed from the scandir entry of the message in hand, so that entry must stay allocated while
   its parts are written. */
static const char *message_name;
/* Restarts at 0 for each input file, while parts runs on over the whole folder. */
static int part_number;
static size_t parts;

static void extract_message(GMimeMessage *message);

static void extract_part(GMimeObject *parent, GMimeObject *part, gpointer data) {
  (void)parent;
  (void)data;
  /* An attached message gets no file of its own: its parts are extracted instead and continue the
     outer message's numbering. */
  if (GMIME_IS_MESSAGE_PART(part)) {
    GMimeMessage *inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(part));
    if (inner != NULL) extract_message(inner);
    return;
  }
  if (!GMIME_IS_PART(part)) return;
  char path[4096];
  /* A message a.eml with two leaf parts gives a.eml-0 and a.eml-1 in the target folder. */
  snprintf(path, sizeof path, "%s/%s-%d", target, message_name, part_number++);
  GMimeStream *out = g_mime_stream_file_open(path, "wb", NULL);
  if (out == NULL) exit(1);
  GMimeDataWrapper *content = g_mime_part_get_content(GMIME_PART(part));
  /* A part without content still leaves an empty file and is counted. */
  if (content != NULL && g_mime_data_wrapper_write_to_stream(content, out) < 0) exit(1);
  g_mime_stream_flush(out);
  g_object_unref(out);
  ++parts;
}

static void extract_message(GMimeMessage *message) {
  GMimeObject *body = g_mime_message_get_mime_part(message);
  if (body == NULL) return;
  /* The foreach descends into nested multiparts itself, so extract_part can ignore the containers.
     A body that is a single part is handed over directly. */
  if (GMIME_IS_MULTIPART(body))
    g_mime_multipart_foreach(GMIME_MULTIPART(body), extract_part, NULL);
  else
    extract_part(NULL, body, NULL);
}

static int by_name(const struct dirent **a, const struct dirent **b) { return strcmp((*a)->d_name, (*b)->d_name); }

int main(int argc, char **argv) {
  if (argc != 3) return 2;
  target = argv[2];
  g_mime_init();
  struct dirent **names;
  int count = scandir(argv[1], &names, NULL, by_name);
  if (count < 0) return 1;
  for (int i = 0; i < count; ++i) {
    /* Also skips the "." and ".." entries that scandir returns. */
    if (names[i]->d_name[0] == '.') continue;
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", argv[1], names[i]->d_name);
    GMimeStream *stream = g_mime_stream_file_open(path, "rb", NULL);
    if (stream == NULL) return 1;
    GMimeParser *parser = g_mime_parser_new_with_stream(stream);
    GMimeMessage *message = g_mime_parser_construct_message(parser, NULL);
    message_name = names[i]->d_name;
    part_number = 0;
    if (message != NULL) {
      extract_message(message);
      g_object_unref(message);
    }
    g_object_unref(parser);
    g_object_unref(stream);
  }
  printf("%zu parts\n", parts);
  return 0;
}
