// replaced by the picture painters
